# A bottle pours: glug, glug, glug.
# sound: level=-23
sine    at=0,0.2,0.39,0.57 for=0.2 hz=230,430,520 vary=0.08 shape=hit
sine    at=0.75,0.92,1.09,1.25,1.41 for=0.18 hz=310,560,680 vary=0.08 shape=hit
bubbles for=1.9 hz=700,1300 rate=50 shape=0.4,1,1,1,0 gain=-8
noise   for=1.9 band=1200,1900 low=3500 shape=0,1,1,1,0 gain=-17
