# Too much money: two soft low beeps.
triangle for=0.15 hz=349 shape=1,1,1,0
triangle at=0.2 for=0.26 hz=349,349,330 shape=1,1,0.7,0
