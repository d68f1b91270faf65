# A wheel goes on: it bounces and clanks home.
# sound: room=15
sine    for=0.26 hz=270,170,150 shape=hit
sine    at=0.19 for=0.18 hz=290,190,170 shape=hit gain=-5
ring    at=0.31 for=0.25 hz=610,1340,2150 gain=-6
