# The wash roller turns.
# sound: loop=2 level=-26
triangle hz=196 throb=8 depth=0.2
noise    band=750 low=2000 throb=8 depth=0.4 gain=-4
