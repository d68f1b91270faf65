# The compressor chugs.
# sound: loop=2 level=-17
saw     hz=72 band=420 low=1400 throb=9 depth=0.6
noise   band=1500 low=3500 throb=9 depth=0.85 gain=-7
