# Tyres squeal, kindly, as the tuned car pulls away.
# sound: level=-24 room=25
triangle for=1.1 hz=820,1080,1040,990,880 wobble=27,0.03 shape=0,1,1,0.7,0.4,0
sine     for=1 hz=1260,1590,1540,1380 wobble=37,0.025 shape=0,1,0.6,0 gain=-8
noise    for=1.3 band=1300,900 q=2 low=3000 shape=0,1,0.7,0.3,0 gain=-8
