#!/usr/bin/env bash
# menu_test.sh GAME: the menu's settings and quitting work with a mouse, and the choices are saved.
source "$(dirname "$0")/common.sh"

# On a busy machine a click may come too early, so each step is tried until it works.
clicks() {
    for point in "$@"; do
        click "${point%,*}" "${point#*,}"
        sleep 0.8
    done
}
saved() { grep -rqs --include=preferences.txt "$1" "$folder"; }

gear=1210,70 sound=546,266 languages=433,447 russian=819,447 close=973,140 exit=70,70 confirm=527,400

muted() { saved '"JovMainVolume" "0"'; }
speaks_russian() { saved '"CurrentLanguage" "30"'; }
mute() { muted || { clicks $close $gear $sound && muted; }; }
choose_russian() { speaks_russian || { clicks $languages $russian && speaks_russian; }; }
gone() { ! kill -0 "$program" 2>/dev/null; }
quit() { gone || { clicks $close $exit $confirm && gone; }; }

start 'Little Garage' env LANGUAGE=en "$1" --size 1280x720
until_true mute
until_true choose_russian
until_true quit
expect_clean_exit
