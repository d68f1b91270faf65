# Suds bubble under the roller, and under a voice line, so they are quiet.
# sound: loop=4 level=-29
bubbles hz=620 rate=14
bubbles hz=1400 rate=28 gain=-6
