# A body panel clatters into the bin.
# sound: room=25
ring    for=0.55 hz=215,487,803,1262,1870
noise   for=0.12 band=1100 low=3000 shape=hit gain=-5
ring    at=0.17,0.29,0.37 for=0.25 hz=390,845,1410 vary=0.15 gain=-7
