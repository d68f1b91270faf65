# A broken part is tossed into the bin: one clonk.
# sound: room=20
noise   for=0.3 band=1500,600 q=2 low=3000 shape=0,1,0 gain=-13
ring    at=0.3 for=0.45 hz=260,590,1010,1580
ring    at=0.46 for=0.2 hz=600,1030 gain=-10
