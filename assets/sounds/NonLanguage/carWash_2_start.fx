# The rinsing brush spins up.
# sound: level=-20
saw     for=1 hz=40,85,110,110 low=700 shape=0,1,1,0.6,0 gain=-4
noise   for=1 band=500,1400 low=4000 throb=2,6 depth=0.35 shape=0,0.7,1,0
