# The rinsing brush swishes round.
# sound: loop=3 level=-20
saw     hz=110 low=700 gain=-6
noise   band=1400 low=4000 throb=6 depth=0.35
bubbles hz=1000 rate=30 gain=-7
