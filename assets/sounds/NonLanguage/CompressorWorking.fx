# The compressor chugs.
# sound: loop=2 level=-18
# The game plays it at a third, so it is stored loud: the tone loses the hum below what a tablet
# plays, and both layers throb a little shallower, which leaves room under the peak ceiling.
saw     hz=72 band=420 low=1400 high=130 throb=9 depth=0.45
noise   band=1500 low=3500 throb=9 depth=0.7 gain=-7
