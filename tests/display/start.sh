#!/usr/bin/env bash
# The game's command line and its start where no window can open, as a player meets them: each case
# the status and the start of what the game prints, on stdout or stderr, and nothing of Qt's own.
#   start.sh <the game>
set -uo pipefail
game=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
faults=0

# expect <status> <stdout|stderr> <start of the first line> <environment and arguments...>
expect() {
    local status=$1 stream=$2 start=$3
    shift 3
    local out err got
    out=$(mktemp) err=$(mktemp)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" >"$out" 2>"$err"
    got=$?
    local first shown other
    if [ "$stream" = stdout ]; then shown=$out other=$err; else shown=$err other=$out; fi
    first=$(head -1 "$shown")
    if [ $got -ne "$status" ] || [[ "$first" != "$start"* ]] || [ -s "$other" ]; then
        echo "FAILED: $*: status $got (not $status), $stream starts \"$first\" (not \"$start\")," \
            "the other stream: $(head -3 "$other")"
        faults=$((faults + 1))
    fi
    rm -f "$out" "$err"
}

expect 0 stdout "usage : ovs" "$game" --help
expect 0 stdout "usage : ovs" "$game" -h
expect 0 stdout "ovs 1.0." "$game" --version
expect 2 stderr "ovs : option inconnue « --fullscreen »" "$game" --fullscreen
expect 2 stderr "ovs : --virtual-clock ne va qu'avec --script" "$game" --virtual-clock
expect 1 stderr "OVS a besoin d'un écran graphique" "$game"
expect 1 stderr "OVS ne peut pas ouvrir de fenêtre : aucun serveur Wayland ne répond à WAYLAND_DISPLAY=nowhere" \
    WAYLAND_DISPLAY=nowhere "$game"
expect 1 stderr "OVS ne peut pas ouvrir de fenêtre : Qt n'a pas de module d'affichage « nosuch » (QT_QPA_PLATFORM)" \
    QT_QPA_PLATFORM=nosuch "$game"
# A server that Qt tries itself, and cannot reach: Qt stops, the game says it.
expect 1 stderr "OVS ne peut pas ouvrir de fenêtre : Qt n'a pu se relier à aucun écran (DISPLAY=127.0.0.1:79)" \
    DISPLAY=127.0.0.1:79 "$game"
[ $faults -eq 0 ] && echo "every start said what it should"
exit $((faults > 0))
