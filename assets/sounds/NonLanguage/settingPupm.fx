# The hand pump's hose snaps onto the valve.
ring    for=0.06 hz=950,1800
ring    at=0.07 for=0.1 hz=1300,2500 gain=-1
noise   at=0.09 for=0.25 band=3000 low=5000 shape=hit gain=-5
