# A blob of foam swells: blip. Dozens overlap, so it is small.
# sound: level=-24
sine    for=0.1 hz=560,1000,1500 shape=hit
