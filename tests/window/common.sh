# For tests that run under xvfb-run and drive a real window with xdotool.
set -euo pipefail

folder=$(mktemp -d)
output=$folder/output
export XDG_DATA_HOME=$folder XDG_CACHE_HOME=$folder SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
export LSAN_OPTIONS=suppressions=$(dirname "${BASH_SOURCE[0]}")/leaks.supp:print_suppressions=0
trap 'kill $(jobs -p) 2>/dev/null || true; cat "$output"; rm -rf "$folder"' EXIT

# start TITLE PROGRAM...
start() {
    "${@:2}" >"$output" 2>&1 &
    program=$!
    until_true focus_window "$1"
}

# SDL may replace its first window, and a search that meets the old one fails.
focus_window() {
    window=$(xdotool search --onlyvisible --name "$1") && timeout 10 xdotool windowfocus --sync "$window"
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# until_true COMMAND...: a busy machine may take its time.
until_true() {
    for _ in $(seq 240); do
        "$@" && return
        sleep 0.5
    done
    echo "Never came true: $*"
    return 1
}

expect_clean_exit() {
    until_true eval '! kill -0 $program 2>/dev/null'
    wait "$program"
    if grep -q '^error' "$output"; then return 1; fi
}
