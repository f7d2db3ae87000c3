#!/usr/bin/env bash
# The bench lists its cases, a line each, and measures none of them; a case that it does not have is refused.
set -uo pipefail
bench=$1
failed=0

said=$(timeout 60 "$bench" --help 2>&1)
status=$?
if ((status != 0)); then
    echo "expected --help to exit 0, found $status: $said"
    failed=1
fi
for case in sprites floor pages game flood feeds launch install; do
    if ! grep -qE "^ +$case +[a-z0-9]" <<<"$said"; then
        echo "expected a line for \"$case\" from --help, found: $said"
        failed=1
    fi
done

if said=$(timeout 60 "$bench" nothing 2>&1) || [[ $said != 'bench: there is no case "nothing"' ]]; then
    echo "expected the case \"nothing\" to be refused in one line, found: $said"
    failed=1
fi
exit $failed
