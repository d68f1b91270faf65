# The rinsing brush runs down and drips.
# sound: level=-20
saw     for=1.5 hz=110,80,50,35 low=700 shape=1,0.7,0.3,0 gain=-6
noise   for=1.5 band=1400,450 low=4000 throb=6,1.5 depth=0.35 shape=1,0.6,0.25,0
sine    at=1.2,1.5,1.9 for=0.1 hz=800,1500 vary=0.2 shape=hit gain=-6
