#!/usr/bin/env bash
# menu_test.sh GAME: the menu's settings and quitting work with a mouse, and the choices are saved.
source "$(dirname "$0")/common.sh"

# On a busy machine a click may come too early, so steps are tried until they work. All the points
# lie beside the start button.
clicks() {
    for point in "$@"; do
        click "${point%,*}" "${point#*,}"
        sleep 0.8
    done
}
saved() { grep -rqs --include=preferences.txt "$1" "$folder"; }

gear=1210,70 sound=546,266 languages=380,447 russian=850,447 close=973,140 exit=70,70 confirm=480,400

speaks_russian() { saved '"CurrentLanguage" "30"'; }
choose_russian() { speaks_russian || { clicks $close $gear $languages $russian && speaks_russian; }; }
gone() { ! kill -0 "$program" 2>/dev/null; }
quit() { gone || { clicks $close $exit $confirm && gone; }; }

start 'Little Garage' env LANGUAGE=en "$1" --size 1280x720
until_true choose_russian
clicks $sound
until_true quit
expect_clean_exit
saved '"JovMainVolume" "0"'
