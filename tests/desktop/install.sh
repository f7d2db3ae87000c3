#!/usr/bin/env bash
# An installed game reaches its title from another folder, even after the installation has been moved.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
ls "$work"/moved/share/{applications/*.desktop,metainfo/*.xml,icons/hicolor/scalable/apps/*.svg} >/dev/null

cd /
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work "$work/moved/bin/confetti" --size 320x180 &
game=$!
until [[ -f $work/confetti/Player.dat ]]; do
    kill -0 "$game"
    sleep 0.2
done
