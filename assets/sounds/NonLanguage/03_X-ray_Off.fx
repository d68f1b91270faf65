# The wash roller runs down.
# sound: level=-25
triangle for=1.4 hz=196,150,95,55 throb=8,2 depth=0.2 shape=1,0.8,0.4,0
noise    for=1.4 band=750,280 low=2000 throb=8,2 depth=0.4 shape=1,0.5,0.2,0 gain=-4
