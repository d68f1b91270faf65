# That part needs no mending: a soft falling buzz.
square  for=0.38 hz=262,247,196 low=900 throb=16 depth=0.3 shape=0.8,1,0.8,0
