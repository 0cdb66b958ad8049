#!/usr/bin/env bash
# Makes the screenshots of docs/screenshots (the README's and the software centres') with the game
# itself: each tools/screenshots/<name>.ovsplay is played by the installed game on the virtual
# clock, in a player's folder of its own, on a virtual screen of 1024 x 768.
#
#   tools/screenshots.sh             every screenshot
#   tools/screenshots.sh gate hangar those two
#
# A script starts with the pieces it plays first, named on a line "# after: piece piece ...". A
# screenshot whose screen the game does not have yet (a control the script names is missing) is
# skipped with the script's own line; the others are made, and the run ends with status 1 and the
# list of those skipped, so that it can be run again later for them. A line "# screen: 1920x1080"
# plays it on a virtual screen of that size instead, and "# desktop scale: 2" on a desktop scaled
# by 2 (QT_SCALE_FACTOR), as a HiDPI desktop is.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
ovs_setup --target ovs

scripts=tools/screenshots
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for file in "$scripts"/*.ovsplay; do
        grep -q '^shot ' "$file" && names+=("$(basename "$file" .ovsplay)")
    done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game as a player gets it: installed, with a fresh game folder for each screenshot.
cmake --install build --prefix "$work/prefix" >/dev/null
mkdir -p docs/screenshots

made=()
skipped=()
for name in "${names[@]}"; do
    script="$scripts/$name.ovsplay"
    if [ ! -f "$script" ]; then
        echo "no such screenshot script: $script" >&2
        exit 2
    fi
    play="$work/$name.ovsplay"
    : >"$play"
    for piece in $(sed -n 's/^# after: *//p' "$script"); do
        cat "$scripts/$piece.ovsplay" >>"$play"
    done
    cat "$script" >>"$play"
    screen=$(sed -n 's/^# screen: *//p' "$script")
    desktop_scale=$(sed -n 's/^# desktop scale: *//p' "$script")
    # In French whatever this machine's language: the game follows the system's.
    if LANGUAGE=fr XDG_DATA_HOME="$work/home-$name" QT_SCALE_FACTOR="${desktop_scale:-1}" \
        xvfb-run -a -s "-screen 0 ${screen:-1024x768}x24" \
        "$work/prefix/bin/ovs" --script "$play" --virtual-clock >"$work/$name.log" 2>&1; then
        made+=("$name")
    else
        # The runner's line names the line of the pieces put together; show it with its text.
        reason=$(grep -m1 '^script line' "$work/$name.log" || tail -n1 "$work/$name.log")
        line=$(sed -n 's/^script line \([0-9]*\):.*/\1/p' <<<"$reason")
        [ -n "$line" ] && reason="$reason (« $(sed -n "${line}p" "$play") »)"
        skipped+=("$name: $reason")
    fi
done

echo "Screenshots made in docs/screenshots: ${made[*]:-none}"
if [ ${#skipped[@]} -gt 0 ]; then
    echo "Skipped, to make again once the game has their screens:" >&2
    printf '  %s\n' "${skipped[@]}" >&2
    exit 1
fi
