# A car door: the handle, the latch, the swing.
# sound: room=15
ring    for=0.05 hz=1250,2300,3400 gain=-7
ring    at=0.11 for=0.2 hz=190,330,610,1150
noise   at=0.11 for=0.07 band=1200 shape=hit gain=-5
noise   at=0.16 for=0.4 band=400,750 q=2 low=1500 shape=0,1,0.4,0 gain=-16
