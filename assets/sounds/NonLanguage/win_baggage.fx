# The fuel cap ratchets round. The game cuts it off when the finger rests.
# sound: level=-20
ring    at=0,0.11,0.22,0.33,0.44,0.55,0.66,0.77,0.88,0.99,1.1,1.21,1.32,1.43,1.54,1.65,1.76,1.87,1.98,2.09,2.2,2.31,2.42,2.53,2.64,2.75,2.86 for=0.08 hz=820,1500,2500 vary=0.06
noise   for=3 band=1100 q=3 low=2500 throb=9.1 depth=0.5 shape=1,1,1,1,1,1,0 gain=-12
