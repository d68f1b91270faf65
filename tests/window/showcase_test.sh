#!/usr/bin/env bash
# showcase_test.sh SHOWCASE PICTURE: a click and a key reach the engine through a real window, and
# frames run while it is merely unfocused but not while it is hidden.
source "$(dirname "$0")/common.sh"

start Showcase "$1" "$2"
until_true grep -q ready "$output"

# In a window of another shape the screen is letterboxed, and the button is still in the middle.
xdotool windowsize --sync "$window" 800 800
click 400 400
until_true grep -q arrived "$output"

xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
until_true grep -q unfocused "$output"
sleep 0.5
xdotool windowfocus --sync "$window"
until_true grep -q 'focused after [1-9][0-9]* frames' "$output"

xdotool windowunmap --sync "$window"
until_true grep -q paused "$output"
sleep 0.5
xdotool windowmap --sync "$window" windowfocus --sync "$window"
until_true grep -q 'resumed after 0 frames' "$output"

# Pressed again, the button starts the stars again for the picture.
click 400 400
until_true eval '[[ $(grep -c arrived "$output") == 2 ]]'
xdotool key Escape
expect_clean_exit
grep -q pictured "$output"
