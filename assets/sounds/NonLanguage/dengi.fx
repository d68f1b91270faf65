# A banknote rustles.
# sound: level=-25
noise   for=0.16 band=1800,3200 low=5000 throb=48,70 depth=0.7 shape=0,1,0.3,0
noise   at=0.15 for=0.24 band=3000,1500 low=5000 throb=62,35 depth=0.7 shape=0.2,1,0.4,0.2,0 gain=-1
ring    at=0.3 for=0.06 hz=380,720 gain=-9
