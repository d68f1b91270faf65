# The sponge scrubs to and fro. It repeats no sooner than it ends.
# sound: level=-24
noise   for=0.3 band=900,2000 q=1.6 low=4000 shape=0,1,0.7,0
noise   at=0.3 for=0.32 band=1800,800 q=1.6 low=4000 shape=0,1,0.6,0
bubbles for=0.62 hz=1100 rate=35 shape=0.5,1,1,0 gain=-5
sine    at=0.16 for=0.11 hz=1000,1450 wobble=45,0.03 shape=0,1,0 gain=-10
