# The jack or the compressor is set down on the floor.
# sound: room=20
ring    for=0.3 hz=180,410,745,1290
noise   for=0.06 low=1800 shape=hit gain=-6
ring    at=0.13 for=0.22 hz=430,790,1370 gain=-8
