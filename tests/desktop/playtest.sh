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

# The sudden deaths start a game from each save. A bag that holds a piece twice is mended by the first start, so that
# none of them has it twice.
mkdir "$work/doubled"
echo '{"Datas":[{"puzzles":[{"e":1,"v":"1"}]}]}' >"$work/doubled/Puzzle.dat"
echo '{"Datas":[{"bag":{"BagUnitIds":[11,11]}}]}' >"$work/doubled/Player.dat"
printf 'saves doubled\nuntil panel UIInit\nexpect pieces\n' >"$work/doubled.play"
"$playtest" --sudden-deaths --out "$work/deaths" "$work/doubled.play"
ls "$work/deaths/saves/0/Player.dat" >/dev/null
if grep -l '11,11' "$work"/deaths/saves/*/Player.dat; then
    echo "a piece in the bag twice was saved"
    exit 1
fi
