# The clean truck says thank you: toot toot.
# sound: room=25
saw     for=0.2 hz=285,294,294,292 band=800 low=2200 shape=0.7,1,1,1,1,0
saw     for=0.2 hz=360,370,370,368 band=900 low=2200 shape=0.7,1,1,1,1,0
saw     at=0.28 for=0.45 hz=288,294,294,294,290 band=800 low=2200 shape=0.9,1,1,1,1,1,0
saw     at=0.28 for=0.45 hz=362,370,370,370,365 band=900 low=2200 shape=0.9,1,1,1,1,1,0
