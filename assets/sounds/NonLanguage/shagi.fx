# A mechanic walks in work boots.
# sound: loop=1.6 level=-26
ring    at=0.02,0.82 for=0.15 hz=170,320,590 vary=0.04
ring    at=0.42,1.22 for=0.15 hz=200,370,660 vary=0.04 gain=-1
noise   at=0.07,0.47,0.87,1.27 for=0.12 band=900 low=2500 shape=hit gain=-9
