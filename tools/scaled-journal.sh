#!/usr/bin/env bash
# Plays the whole-game scenario (tests/scenarios/WholeGame.script) with the built game on virtual
# screens of several sizes, full screen, and checks that the city's journal is the same on each:
# scripts keep the scene's 1024 x 768 coordinates whatever the game's scale.
#
#   tools/scaled-journal.sh [WIDTHxHEIGHT ...]    (default: 1024x768 1920x1080 3840x2160)
#
# The game ends its process when the player quits, so the script is played in two runs on one game
# folder: up to the quit, then from the second launch to the countdown's end.
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1024x768 1920x1080 3840x2160)
script=tests/scenarios/WholeGame.script
quit=$(grep -n '^## Relaunch' "$script" | cut -d: -f1)
end=$(grep -n '^## ToTheEnd' "$script" | cut -d: -f1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for size in "${sizes[@]}"; do
    game="$work/$size"
    cp -r build/game "$game"
    find "$game/Save" -mindepth 1 ! -name amelio.ovss -exec rm -rf {} +
    # The journal is saved before each way out: the quit of the first run, the meltdown's end.
    { head -n $((quit - 1)) "$script" | sed '/^key Touche_Echap/i log '"$work/$size-1.txt"; } >"$work/first.ovsplay"
    { sed -n "${quit},$((end - 1))p" "$script"; echo "log $work/$size-2.txt"; } >"$work/second.ovsplay"
    for run in first second; do
        xvfb-run -a -s "-screen 0 ${size}x24" "$game/ovs" --script "$work/$run.ovsplay" --virtual-clock \
            >"$work/$size-$run.log" 2>&1 || true
    done
    cat "$work/$size-1.txt" "$work/$size-2.txt" >"$work/$size.txt" 2>/dev/null || true
    if grep -h '^script line' "$work/$size-first.log" "$work/$size-second.log" >&2; then
        echo "$size: the script stopped" >&2
        status=1
    elif [ ! -s "$work/$size.txt" ]; then
        echo "$size: no journal (see the game's output below)" >&2
        tail -n 5 "$work/$size-first.log" "$work/$size-second.log" >&2
        status=1
    elif [ "$size" != "${sizes[0]}" ] && ! diff -u "$work/${sizes[0]}.txt" "$work/$size.txt"; then
        status=1
    else
        echo "$size: $(wc -l <"$work/$size.txt") journal lines$([ "$size" != "${sizes[0]}" ] && echo ", as at ${sizes[0]}")"
    fi
done
exit $status
