# The wash roller whirs up as it comes in.
# sound: level=-24
triangle for=1.7 hz=60,140,185,196,196 throb=2,8 depth=0.2 shape=0,0.7,1,1,1,1,1,0
noise    for=1.7 band=300,750 low=2000 throb=2,8 depth=0.4 shape=0,0.5,1,1,1,0 gain=-5
ring     for=0.1 hz=300,760 gain=-3
