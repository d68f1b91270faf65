# Air hisses out of a tyre.
# sound: loop=2 level=-18.5
noise   band=3000 q=1.4 low=5500
noise   band=1500,1560,1500 q=22 gain=-9
