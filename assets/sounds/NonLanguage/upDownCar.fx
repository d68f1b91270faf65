# The car swerves into the next lane.
# sound: level=-24
noise   for=0.38 band=500,1500,800 q=2.5 low=3000 shape=0,1,0.5,0
saw     for=0.38 hz=130,210,170 low=1000 shape=0,1,0.6,0 gain=-3
