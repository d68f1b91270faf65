# The beep of a key on the fuel pump or the card terminal.
ring     for=0.03 hz=900,1900 gain=-12
triangle at=0.01 for=0.12 hz=1047 shape=1,1,0.8,0
