#!/usr/bin/env bash
# station_test.sh GAME: a mouse leads from the menu through the hangar into the fuel station.
source "$(dirname "$0")/common.sh"

start_button=(640 530) fuel_door=(280 500)

# The station stores its client's car as it opens. Clicks that come too early do nothing.
enter_station() {
    click "${start_button[@]}"
    click "${fuel_door[@]}"
    grep -qs '"RefillStarted"' "$folder"/*/preferences.txt
}
