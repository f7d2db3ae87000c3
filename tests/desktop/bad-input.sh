#!/usr/bin/env bash
# Whatever stops the game from starting gives one line that says what, and a failing exit.
set -uo pipefail
confetti=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work
failed=0

refuses() {
    local said
    if said=$(timeout 60 "${@:2}" 2>&1) || [[ $said != *"$1"* || $said == *$'\n'* ]]; then
        echo "expected one line about \"$1\" from ${*:2}, found: $said"
        failed=1
    fi
}

echo '{"platform": ' >"$work/cut.json"
echo '{"platform": 7}' >"$work/number.json"
echo '{"consentRequired": "yes"}' >"$work/yes.json"
cp "$confetti" "$work/alone"

refuses --nonsense "$confetti" --nonsense
refuses --size "$confetti" --size large
refuses cut.json "$confetti" --settings "$work/cut.json"
refuses platform "$confetti" --settings "$work/number.json"
refuses '"consentRequired" in the settings file' "$confetti" --settings "$work/yes.json"
refuses resources "$work/alone"
refuses OpenGL env SDL_VIDEODRIVER=dummy "$confetti"

# A user with no home folder, neither in HOME nor in the user database, is told how to name one. Only root can be
# such a user for a moment.
if [[ $(id -u) == 0 ]] && command -v setpriv >/dev/null; then
    nobody=54321
    while getent passwd $nobody >/dev/null; do nobody=$((nobody + 1)); done
    refuses --data-dir env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME \
        setpriv --reuid=$nobody --regid=$nobody --clear-groups "$confetti"
fi

cp -r "$(dirname "$confetti")/resources" "$work/resources"
rm "$work/resources/binconfigdata/tamuUnit.json"
refuses tamuUnit "$work/alone"
exit $failed
