# Fuel runs into the tank while the pump hums and ticks.
# sound: loop=3 level=-25
bubbles hz=420 rate=45
noise   band=900 low=2500 throb=6 depth=0.2 gain=-8
saw     hz=100 low=450 gain=-9
ring    at=0.2,0.7,1.2,1.7,2.2,2.7 for=0.04 hz=1400,2300 gain=-10
