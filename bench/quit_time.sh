#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# How long the game takes to go once the player quits: the real program
# under Xvfb and openbox, its sound on a private server of the given kind
# (started as a desktop starts it; "dummy" for SDL's silent driver), a
# game of Relaxed left running for WAIT seconds (default 4; each run adds
# one, so that the quit comes at a different moment of the sound's life),
# then Ctrl+Q. Prints, per run, the seconds from the key to the main
# window gone and to the process ended.
#   bench/quit_time.sh [build folder] [pipewire|pulseaudio|dummy] [runs]
# (default build/bench, a Release build). PROGRAM=<path> and
# SERVER_PROGRAM=<path> time other builds of the game and of sound_server
# (for example the test build's bin/sparkfall), and build nothing.
set -uo pipefail
cd "$(dirname "$0")/.."
source tests/support/xvfb.sh
build=${1:-build/bench}
kind=${2:-pulseaudio}
runs=${3:-5}
if [[ -z ${PROGRAM:-} || -z ${SERVER_PROGRAM:-} ]]; then
    bench/build_tree.sh "$build" sparkfall sound_server || exit 1
fi
program=${PROGRAM:-$build/bin/sparkfall}
server_bin=${SERVER_PROGRAM:-$build/bin/sound_server}

out=$(mktemp -d)
server="" wm=""
trap 'kill $server $wm $XVFB_PID 2>/dev/null; rm -rf "$out"' EXIT
start_xvfb "$out/display" -screen 0 1024x768x24 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=$DISPLAY_NAME
openbox >/dev/null 2>&1 &
wm=$!
client=()
if [[ $kind != dummy ]]; then
    mkfifo "$out/in"
    "$server_bin" "$kind" <"$out/in" >"$out/env" 2>"$out/server.err" &
    server=$!
    exec 7>"$out/in"
    for _ in $(seq 600); do grep -q '^PULSE_SINK=' "$out/env" 2>/dev/null && break; sleep 0.05; done
    grep -q '^PULSE_SINK=' "$out/env" || { cat "$out/server.err" >&2; exit 1; }
    while read -r line; do client+=("$line"); done <"$out/env"
    client+=("SDL_AUDIODRIVER=")
else
    client+=("SDL_AUDIODRIVER=dummy")
fi
now() { date +%s.%N; }
for run in $(seq "$runs"); do
    mkdir -p "$out/home$run"
    env "${client[@]}" XDG_DATA_HOME="$out/home$run" XDG_CONFIG_HOME="$out/home$run" \
        ASAN_OPTIONS=detect_leaks=0 "$program" --start relaxed >"$out/game$run.log" 2>&1 &
    game=$!
    window=""
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name '^Sparkfall$' 2>/dev/null | head -1)
        [[ -n $window ]] && break
        sleep 0.05
    done
    [[ -n $window ]] || { echo "run $run: no main window" >&2; kill $game; wait $game; continue; }
    sleep $((${WAIT:-4} + run - 1))
    timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null
    pressed=$(now)
    xdotool key ctrl+q
    gone=""
    limit=$(echo "$pressed + 10" | bc)
    while kill -0 $game 2>/dev/null; do
        [[ -z $gone ]] && ! xwininfo -id "$window" 2>/dev/null | grep -q IsViewable && gone=$(now)
        if (($(echo "$(now) > $limit" | bc))); then
            echo "run $run: the game did not end within 10 s; its threads:" >&2
            gdb -batch -p $game -ex "thread apply all bt" 2>&1 | grep -E '^(Thread|#)' >&2
            kill -9 $game
        fi
        sleep 0.01
    done
    ended=$(now)
    wait $game
    printf '%s run %d: window gone %.3f s, process ended %.3f s\n' "$kind" "$run" \
        "$(echo "${gone:-$ended} - $pressed" | bc)" "$(echo "$ended - $pressed" | bc)"
done
