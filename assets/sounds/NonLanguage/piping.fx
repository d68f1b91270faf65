# A wire tile makes contact: a click and a rising zing.
# sound: level=-23
ring     for=0.04 hz=1000,2100 gain=-5
triangle at=0.02 for=0.2 hz=440,700,1319 throb=50 depth=0.3 shape=0.6,1,0.5
ring     at=0.2 for=0.4 hz=1319,2638 gain=-2
