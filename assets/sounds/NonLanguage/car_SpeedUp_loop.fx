# The engine on the open road; the game plays it quietly.
# sound: loop=3 level=-18
saw     hz=92,96,93,97,92 low=1100 throb=23 depth=0.3
square  hz=184,192,186,194,184 low=800 gain=-10
noise   band=600 low=1800 gain=-14
