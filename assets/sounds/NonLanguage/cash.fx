# The till: keys, drawer, bell, and coins tumbling in.
# sound: level=-26 room=25
ring    at=0,0.07 for=0.05 hz=700,1650 vary=0.1 gain=-4
noise   at=0.1 for=0.14 band=900,1600 throb=55 depth=0.8 low=3500 gain=-9
ring    at=0.24 for=1.3 hz=1568,2093,3920
ring    at=0.45,0.53,0.64,0.7,0.82,0.97 for=0.2 hz=2500,3700,5200 vary=0.14 gain=-12
