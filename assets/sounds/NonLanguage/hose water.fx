# The foam gun gushes.
# sound: loop=3 level=-20
noise   band=2000,2400,1800,2000 q=0.8 low=4500 throb=13 depth=0.12
noise   band=500 low=1200 gain=-7
bubbles hz=750 rate=90 gain=-4
