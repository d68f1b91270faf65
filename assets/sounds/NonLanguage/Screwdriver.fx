# The power screwdriver whirs.
# sound: loop=1.5 level=-25
saw     hz=310,318,306,310 band=1000 low=2600 throb=28 depth=0.35
square  hz=104 low=600 gain=-8
noise   band=2100 q=2 low=4000 throb=28 depth=0.8 gain=-11
