#!/usr/bin/env bash
# Plays the real window with a real pointer: a click skips the logo, and closing leaves a save. Needs a display.
set -euo pipefail
confetti=$1
data=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

ALSOFT_DRIVERS=null "$confetti" --size 960x540 --data-dir "$data" --settings "$data/absent.json" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Confetti$')
xdotool windowfocus --sync "$window" windowsize --sync "$window" 800 600

for _ in $(seq 240); do
    [[ -f $data/Player.dat ]] && break
    xdotool mousemove --window "$window" 400 300 click 1
    sleep 0.25
done
grep -q '"enterGameTimes":1' "$data/Player.dat"

kill -TERM "$game"
wait "$game"
