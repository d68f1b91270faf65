# The lift reaches its stop and sighs.
# sound: room=20
saw     for=0.25 hz=82,50 low=650 shape=1,0 gain=-6
ring    at=0.04 for=0.35 hz=150,290,520,930
noise   at=0.16 for=0.5 band=2400,1500 low=4000 shape=0.4,1,0.4,0.1,0 gain=-13
