# A coin picked up on the road.
# sound: level=-24
ring    for=0.18 hz=1175,2350 gain=-3
ring    at=0.06 for=0.55 hz=1760,3520
