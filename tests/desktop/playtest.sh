#!/usr/bin/env bash
# The playtest itself: one seed and one script give the same pictures, and a wrong line fails.
# playtest.sh PLAYTEST SCRIPT...
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for script in "${@:2}"; do
    name=$(basename "$script" .play)
    for run in first second; do
        "$playtest" --seed 7 --out "$work/$run/$name" "$script"
    done
    for shot in "$work/first/$name"/*.png; do
        cmp "$shot" "$work/second/$name/${shot##*/}"
    done
done

for wrong in 'expect key 1' 'tap Nothing/here' 'dance'; do
    printf 'wait 0.1\nrestart\n%s\n' "$wrong" >"$work/wrong.play"
    if "$playtest" --out "$work" "$work/wrong.play" 2>"$work/said"; then
        echo "\"$wrong\" passed"
        exit 1
    fi
    grep -q "wrong.play:3: $wrong" "$work/said"
    rm "$work/wrong-failure.png"
done
