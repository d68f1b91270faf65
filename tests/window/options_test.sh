#!/usr/bin/env bash
# options_test.sh GAME: whatever keeps the game from starting gives one line and a failing status.
source "$(dirname "$0")/common.sh"

expect_refusal() {
    if "${@:2}" >"$output" 2>&1; then return 1; fi
    grep -q "^little-garage: .*$1" "$output"
    [[ $(wc -l <"$output") == 1 ]]
}

"$1" --help | grep -q -- --fullscreen
expect_refusal 'not expected' "$1" --colour
expect_refusal WxH "$1" --size 100
expect_refusal device "$1" --device toaster
expect_refusal 'OpenGL ES 3' env SDL_VIDEODRIVER=dummy "$1"
expect_refusal 'OpenGL ES 3' timeout 60 env LIBGL_DRIVERS_PATH=/nonexistent "$1"
expect_refusal display env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$1"
cp "$1" "$folder"
expect_refusal assets "$folder/little-garage"
