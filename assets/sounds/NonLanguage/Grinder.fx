# The grinder cuts, with sparks.
# sound: loop=2 level=-25
saw     hz=470,455,478,462,470 band=1300 low=3000 wobble=11,0.008
noise   band=2600 q=1.5 low=4500 throb=47 depth=0.4 gain=-2
saw     hz=118 low=500 gain=-9
