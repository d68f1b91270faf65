# The bonnet swings shut.
# sound: room=20
noise   for=0.22 band=800,400 low=1500 shape=0,1 gain=-16
ring    at=0.21 for=0.4 hz=140,255,430,760
noise   at=0.21 for=0.12 low=1500 shape=hit gain=-4
ring    at=0.27 for=0.05 hz=1400,2500 gain=-12
