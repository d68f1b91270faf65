# A broken part is tossed into the bin: a tinny rattle.
# sound: room=20
noise   for=0.26 band=700,1500 q=2 low=3000 shape=0,1,0 gain=-13
ring    at=0.26,0.38 for=0.25 hz=480,1070,1730 vary=0.12
ring    at=0.47,0.54,0.59 for=0.15 hz=720,1490,2300 vary=0.15 gain=-8
