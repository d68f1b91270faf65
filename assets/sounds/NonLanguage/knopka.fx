# The chunky click-clack of a remote's button, or of a bolt dropping into place.
ring    for=0.07 hz=620,1480,2700
noise   for=0.02 band=2200 shape=hit gain=-10
ring    at=0.06 for=0.09 hz=430,1100,2100 gain=-2
