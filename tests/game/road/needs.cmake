add_playtest(road.car --scene Road --size 1024x768 --pref car=Car2Pink solve)
add_playtest(road.truck --scene Road --seed 2 --size 1680x720 --pref car=Shark solve)
add_playtest(road.mash --scene Road --seed 3 solve --mash)
add_playtest(road.mash_wide --scene Road --seed 4 --size 1680x720 --pref car=VN solve --mash)
