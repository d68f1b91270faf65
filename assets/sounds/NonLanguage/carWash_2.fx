# The shower arch passes over the car.
# sound: level=-24
noise   for=0.3 band=600,2400 low=5000 shape=0,1,0 gain=-2
noise   for=7 band=1900,2300,1700,2200,1600 q=0.7 low=5000 shape=0.4,1,1,1,1,1,1,1,0.6,0
bubbles for=7 hz=1300 rate=70 shape=0,1,1,1,1,1,1,0.8,0 gain=-5
