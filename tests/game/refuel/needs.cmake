add_playtest(refill.cash --scene Refill --size 1024x768 solve)
add_playtest(refill.card --scene Refill --seed 2 --size 1680x720 --pref RefillTask=terminal solve)
add_playtest(refill.cash_mashed --scene Refill --seed 3 --size 1280x720 solve --mash)
add_playtest(refill.card_mashed --scene Refill --seed 4 --size 1024x768 --pref RefillTask=terminal solve --mash)
