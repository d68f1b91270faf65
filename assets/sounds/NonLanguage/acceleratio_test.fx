# The blower dries the truck.
noise    for=3.2 band=250,800,1150,1100,700,300 q=1.3 low=3000 shape=0,0.8,1,1,0.5,0
triangle for=3.2 hz=120,380,520,520,360,160 shape=0,0.7,1,1,0.4,0 gain=-12
