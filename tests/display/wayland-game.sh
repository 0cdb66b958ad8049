#!/usr/bin/env bash
# Plays the installed game natively on Wayland, as on a Wayland-only desktop: a headless Weston of
# 1920 x 1080 and no X server named. A new player from the roster, the main screen full screen, a
# function key, then Quitter, which saves; then the same player in a window, which leaves room for
# the panels that Wayland does not tell of. The game must say nothing on the terminal meanwhile.
#   wayland-game.sh <weston> <build folder>
# Weston's headless compositor has no input seat: the script's keys and clicks go to the controls
# themselves, and it types nothing.
set -euo pipefail
weston=$1
build=$2
work=$(mktemp -d)
compositor=
finish() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

mkdir -m 700 "$work/runtime"
cmake --install "$build" --prefix "$work/prefix" >/dev/null

# The headless backend's name: headless-backend.so up to Weston 10, headless after.
backend=headless
"$weston" --help 2>&1 | grep -q 'headless-backend\.so' && backend=headless-backend.so
XDG_RUNTIME_DIR=$work/runtime "$weston" --backend="$backend" --socket=ovs-test --width=1920 --height=1080 \
    --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$work/runtime/ovs-test" ] && break
    kill -0 "$compositor" 2>/dev/null || fail "Weston did not start: $(cat "$work/weston.log")"
    sleep 0.1
done
[ -S "$work/runtime/ovs-test" ] || fail "Weston opened no socket: $(cat "$work/weston.log")"

# play <name> <script lines...>: plays them with the installed game; fails on a status other than 0
# or on anything else written on the terminal.
play() {
    local name=$1
    shift
    printf '%s\n' "$@" >"$work/$name.ovsplay"
    local status=0
    env -u DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=ovs-test \
        XDG_DATA_HOME="$work/home" "$work/prefix/bin/ovs" --script "$work/$name.ovsplay" --virtual-clock \
        >"$work/$name.log" 2>&1 || status=$?
    [ $status -eq 0 ] || fail "$name: the game ended with status $status: $(cat "$work/$name.log")"
    # Beside the message boxes that the script answers, which it shows as it goes.
    grep -v '^\[ATTENTION\] ' "$work/$name.log" >"$work/$name.said" || true
    [ -s "$work/$name.said" ] && fail "$name: the game wrote on the terminal: $(cat "$work/$name.said")"
    return 0
}
# The width and height of a PNG, big-endian at bytes 16 to 23.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

play full-screen "wait 500" "key Touche_Echap" "answer Alpha" "click NewPlayer" "select LstPlayer Alpha" \
    "key Touche_Entrer" "wait 7000" "shot $work/full-screen.png" "key Touche_F5" "wait 500" "quit"
for file in Save/ListPlayer.ovspl Save/Alpha/amelio.ovssp Save/Alpha/City.ovssp Save/Alpha/Jumper.ovssp; do
    [ -s "$work/home/ovs/$file" ] || fail "Quitter saved no $file"
done
size=$(png_size "$work/full-screen.png")
[ "$size" = 1920x1080 ] || fail "full screen, the main screen is $size, not the output's 1920x1080"

play window "wait 500" "key Touche_Echap" "click FullScreen" "select LstPlayer Alpha" "answer OK" "key Touche_Entrer" \
    "wait 7000" "shot $work/window.png" "quit"
window=$(png_size "$work/window.png")
# 1080 less two panels of 48 pixels, in 4 x 3.
[ "$window" = 1312x984 ] || fail "the window is $window, not 1312x984"
echo "played on Wayland: the main screen at $size full screen, at $window in a window; the player's files saved"
