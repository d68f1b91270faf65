# The driver laughs for joy: hee-hee-hee, whee! Played twice in a row.
# sound: room=15
noise    at=0,0.16,0.32 for=0.05 band=2400 q=2 low=4000 shape=0,1,0 gain=-17
saw      at=0.03,0.19,0.35 for=0.11 hz=520,600,500 vary=0.06 band=800 q=1.5 low=2800 shape=0,1,0.7,0
saw      at=0.55 for=0.55 hz=400,560,720,760,700,560 wobble=7,0,0.03 band=450,900,1000,700 q=1.5 low=3000 shape=0,1,1,0.9,0.6,0
