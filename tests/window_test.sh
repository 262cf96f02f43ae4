#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, clicks Start, packs an item and closes the game.
# Usage: xvfb-run tests/window_test.sh GAME
set -euo pipefail

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$folder/config XDG_STATE_HOME=$folder/state
# The system bus's library keeps some memory until the process ends.
echo 'leak:libdbus-1' >"$folder/leaks"
export LSAN_OPTIONS=suppressions=$folder/leaks
# The terminal shows warnings and errors; the run's whole log is in its file in the state folder.
terminal=$folder/terminal
log=

fail() {
    cat "$terminal" ${log:+"$log"}
    echo "FAILED: $1"
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    local deadline=$((SECONDS + 240))
    while ((SECONDS < deadline)); do
        "${@:2}" && return
        sleep 0.2
    done
    fail "$1"
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Zolvane$')
}

# point_at X Y, in hundredths of the window from its top left
point_at() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH * $1 / 100)) $((HEIGHT * $2 / 100)) sleep 0.15
}

# The button starts the run's clock.
click_start() {
    point_at 50 75
    xdotool click 1
    tail -n "+$lines_before_click" "$log" | grep -q 'Setting timescale to:1'
}

# The loot is random, so each try takes another place in the tray. The save lists what has been in the bag.
drag_loot_into_bag() {
    point_at $((14 + RANDOM % 72)) 80
    xdotool mousedown 1 sleep 0.15
    point_at 55 65
    point_at $((50 + RANDOM % 20)) $((46 + RANDOM % 8))
    xdotool sleep 0.3 mouseup 1 sleep 0.5
    base64 -d "$folder"/data/NakamaLocal_*/ItemsSaveData.data | grep -q '"itemsPlayedWith":{[^}]*,'
}

find_log() {
    log=$(find "$folder/state/zolvane" -name '*.log' 2>/dev/null | head -n 1)
    [[ -n $log ]]
}

"$1" --data-dir "$folder/data" 2>"$terminal" &
game=$!
eventually "no log file was started" find_log
eventually "no window opened" find_window
eventually "the first level was not set up" grep -q 'Soft gained' "$log"
lines_before_click=$(wc -l <"$log")
eventually "the click did not start the run" click_start
eventually "no loot could be dragged into the bag" drag_loot_into_bag

"$1" --data-dir "$folder/data" 2>/dev/null && fail "a second game was let into the same data folder"

kill -TERM $game
wait $game || fail "the game did not close cleanly"
grep -q ' error: ' "$log" && fail "the game logged an error"
grep -q ' info: ' "$terminal" && fail "the terminal showed more than warnings and errors"
exit 0
