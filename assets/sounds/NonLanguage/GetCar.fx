# A small car drives up or away.
# sound: level=-26.5
saw     for=2.6 hz=48,74,96,102,88,66,50 low=450,900,1200,800,450 throb=12,20,25,20,12 depth=0.3 shape=0,0.8,1,1,0.8,0.5,0
square  for=2.6 hz=96,148,192,204,176,132,100 low=700 shape=0,0.6,1,1,0.6,0.3,0 gain=-9
noise   for=2.6 band=400,800,400 low=1800 shape=0,0.6,1,0.6,0 gain=-14
