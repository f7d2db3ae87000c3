#!/usr/bin/env bash
# Plays the real window with a real pointer, after a resize: from the title to the map, where the sun is made to set.
# Needs a display. Takes the game's program, after whatever runs it, as `window.sh [env NAME=VALUE...] PROGRAM`.
set -euo pipefail
confetti=("$@")
data=$(mktemp -d)
# The game reads its leak suppressions as it ends, so the folder goes only after it.
trap 'kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

echo '{"Datas":[{"dayTime":1,"enterGameTimes":5}]}' >"$data/Player.dat"
# The desktop's message bus keeps a buffer until the process ends.
echo 'leak:libdbus-1.so' >"$data/leaks"

LSAN_OPTIONS=suppressions=$data/leaks ALSOFT_DRIVERS=null \
    "${confetti[@]}" --size 960x540 --data-dir "$data" --settings "$data/absent.json" &
game=$!
# A machine busy with other builds and sanitized games may take minutes where an idle one takes a second, so each wait
# here is for what it looks for, within what the test as a whole is given.
patience=240
# Says which wait ran out, and what the game had saved by then.
fail() {
    echo "window.sh: $*; the game is $(kill -0 "$game" 2>/dev/null && echo running || echo gone)," \
        "and Player.dat holds $(cat "$data/Player.dat")" >&2
    exit 1
}
window=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Confetti$') ||
    fail "no window named Confetti showed within $patience s"
timeout "$patience" xdotool windowfocus --sync "$window" windowsize --sync "$window" 800 600 ||
    fail "the window took neither the focus nor its new size within $patience s"

# Takes logical pixels. The picture is now 800 by 450, between two bars.
click() {
    xdotool mousemove --window "$window" $(($1 * 800 / 1920)) $((75 + $2 * 450 / 1080)) click 1
    sleep 0.2
}

night() { grep -q '"dayTime":0' "$data/Player.dat"; }

for ((deadline = SECONDS + patience; SECONDS < deadline; )); do
    night && break
    click 960 1062 # the foot of the start button, where the map has nothing
    click 1560 135 # the map's sun, where the title has nothing
done
night || fail "the sun did not set within $patience s of clicks"

kill -TERM "$game"
wait "$game"
