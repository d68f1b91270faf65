#!/usr/bin/env bash
# station_test.sh GAME: a mouse leads from the menu through the hangar into the tuning station.
source "$(dirname "$0")/common.sh"

start_button=(640 530) tuning_door=(729 259)

# The station stores its next car as it opens. A click in the wrong scene does nothing.
enter_station() {
    click "${start_button[@]}"
    sleep 0.3
    click "${tuning_door[@]}"
    grep -rqs --include=preferences.txt '"CarsTuning"' "$folder"
}

start 'Little Garage' "$1" --size 1280x720
until_true enter_station
sleep 5
kill -TERM "$program"
expect_clean_exit
