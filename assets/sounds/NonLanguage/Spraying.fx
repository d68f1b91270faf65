# The spray can hisses.
# sound: loop=2 level=-28
noise   band=4200 q=0.9 low=6000 high=1500
noise   band=1100 gain=-15
