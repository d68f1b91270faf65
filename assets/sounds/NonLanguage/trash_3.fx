# A broken part is tossed into the bin: a whistle and a thud.
# sound: room=20
sine    for=0.36 hz=1200,950,520 shape=0,1,1,0 gain=-11
ring    at=0.36 for=0.35 hz=185,350,640,1120
noise   at=0.36 for=0.2 band=900 low=2500 throb=40 shape=hit gain=-6
