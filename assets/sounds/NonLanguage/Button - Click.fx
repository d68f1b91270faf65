# A soft wooden pop: any button.
sine    for=0.09 hz=520,900,980 shape=hit
ring    for=0.06 hz=1350,2400 gain=-10
