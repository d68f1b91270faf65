# The bonnet unlatches and creaks open.
# sound: room=20
ring    for=0.16 hz=240,560,1200
saw     at=0.16 for=0.75 hz=28,48,42,75,95 band=750,1150 q=6 low=2500 shape=0,1,0.7,1,0 gain=-3
ring    at=0.9 for=0.2 hz=340,790,1400 gain=-7
