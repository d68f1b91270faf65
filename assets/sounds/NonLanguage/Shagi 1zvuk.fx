# The attendant's few steps.
# sound: level=-25
ring    at=0,0.7 for=0.13 hz=210,390,720 vary=0.04
ring    at=0.35,1.05 for=0.13 hz=250,450,830 vary=0.04 gain=-2
noise   at=0.02,0.37,0.72,1.07 for=0.09 band=1300 low=3000 shape=hit gain=-10
