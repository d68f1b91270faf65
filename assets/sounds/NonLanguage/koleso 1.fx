# A wheel comes off or is picked up: a rubbery plop.
sine    for=0.24 hz=170,300,420 shape=hit
ring    at=0.03 for=0.2 hz=520,1180,1900 gain=-11
noise   for=0.2 band=500,900 low=2000 shape=0.3,1,0 gain=-15
