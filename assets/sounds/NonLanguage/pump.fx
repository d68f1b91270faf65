# One stroke of the hand pump.
noise   for=0.32 band=800,1700,2300 q=2 low=4500 shape=0.1,1,0.8,0
ring    at=0.28 for=0.08 hz=260,580 gain=-4
noise   at=0.38 for=0.2 band=1300,750 q=2 low=3000 shape=0,1,0 gain=-10
