# A coin drops on the counter and settles.
# sound: level=-25
ring    for=0.3 hz=2150,3320,4900
ring    at=0.12 for=0.22 hz=2170,3350,4870 gain=-5
ring    at=0.2,0.26,0.3,0.33 for=0.14 hz=2160,3340 vary=0.01 gain=-11
