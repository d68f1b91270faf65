add_playtest(menu solve)
add_playtest(menu_mashed --size 1024x768 --seed 3 solve --mash)
