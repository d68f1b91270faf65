add_playtest(tuning.rocket --scene Tuning --size 1024x768 solve)
add_playtest(tuning.dragon --scene Tuning --seed 2 --size 1680x720 --pref CarsTuning=1 solve)
add_playtest(tuning.mash --scene Tuning --seed 3 solve --mash)
add_playtest(tuning.mash_dragon --scene Tuning --seed 4 --size 1024x768 --pref CarsTuning=1 solve --mash)
