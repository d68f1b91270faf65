# The jack cranks.
# sound: loop=1.2 level=-25
ring    at=0.02,0.12,0.22,0.62,0.72,0.82 for=0.07 hz=1050,1750,2900 vary=0.03
saw     at=0.3,0.9 for=0.26 hz=150,215 band=650 q=2 low=1800 shape=0,1,0.8,0 gain=-3
