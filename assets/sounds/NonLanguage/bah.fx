# A rubbery bang and boing: cars bump, or a tyre bursts.
# sound: level=-21 room=20
sine     for=0.3 hz=260,110,80,70 shape=hit
noise    for=0.28 low=2800,700,300 shape=hit gain=-1
triangle at=0.05 for=0.6 hz=210,330,360 wobble=14,0.22,0.05 shape=1,0.5,0.2,0 gain=-5
