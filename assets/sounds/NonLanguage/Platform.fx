# The car lift's motor.
# sound: loop=2 level=-25
saw      hz=82 low=650 throb=4 depth=0.12
triangle hz=328 wobble=4,0.01 gain=-7
noise    band=450 low=1200 gain=-13
