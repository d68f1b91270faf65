# A cogwheel slips onto its axle and catches.
ring    for=0.25 hz=540,1230,2080
ring    at=0.12,0.18,0.24,0.3 for=0.05 hz=1500,2600 vary=0.05 gain=-7
