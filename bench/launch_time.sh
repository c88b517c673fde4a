#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Launch to the first painted frame with each program started alone into an
# X server that is already up: the game (idle_game, loaded as Start loads
# it) and the bare window, launched one after the other, interleaved, each
# waited for before the next starts. Every round also launches both as a
# player's first run: a fresh HOME with its own XDG folders (no settings, no
# caches, no scores there) and a fresh program folder (hard links to the
# build's files, so no score files beside the program either).
#   bench/launch_time.sh [build folder] [launches]
# (default build/bench, a Release build; 15 launches of each program in each
# set-up). Prints, for each program and set-up, the median and the range of
# the time from the launch (libraries loaded before main included,
# bench/LaunchTime.h) and from the start of the process to the first paint;
# the same for the start window as the program starts, and for the board
# from the moment Start is chosen there.
# One launch of each before the rounds is not counted: it meets the server's
# first client set-up and a cold page cache.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/support/xvfb.sh
build=${1:-build/bench}
launches=${2:-15}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

bench/build_tree.sh "$build" idle_game bare_window
bin=$(realpath "$build/bin")

# Fresh folders live in the build tree, on the program's own file system,
# so that the program folder can be made of hard links.
out=$(mktemp -d "$build/launch.XXXXXX")
xvfb=""
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$out"' EXIT
start_xvfb "$out/display" -screen 0 1280x1024x24 -nolisten tcp || { echo "Xvfb did not start" >&2; exit 1; }
xvfb=$XVFB_PID
export DISPLAY=$DISPLAY_NAME
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# launch <program folder> <program> [folder for a fresh HOME]: starts the
# program for 0.3 s and prints "<ms after launch> <ms after start>" of its
# first painted frame.
launch() {
    local folder=$1 program=$2 home=${3:-} output
    local args=(0.3 0)
    if [[ -n $home ]]; then
        mkdir -p "$home"
        output=$(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
            XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state" \
            SPARKFALL_LAUNCHED_AT=$EPOCHREALTIME "$folder/$program" "${args[@]}" 2>/dev/null)
    else
        output=$(SPARKFALL_LAUNCHED_AT=$EPOCHREALTIME "$folder/$program" "${args[@]}" 2>/dev/null)
    fi
    local launched started
    launched=$(sed -n 's/.* first frame \([0-9.]*\) ms after launch.*/\1/p' <<<"$output")
    started=$(sed -n 's/.* first frame \([0-9.]*\) ms after start.*/\1/p' <<<"$output")
    if [[ -z $launched || -z $started ]]; then
        echo "$program painted no frame; its output:" >&2
        echo "$output" >&2
        exit 1
    fi
    echo "$launched $started"
}

# launch_start_window: starts the game as the program starts (the start
# window first, Start chosen as soon as it is painted) and prints "<ms after
# launch> <ms after start> of the start window's first paint, <ms from Start
# to the board's first paint>".
launch_start_window() {
    local output
    output=$(SPARKFALL_LAUNCHED_AT=$EPOCHREALTIME "$bin/idle_game" 0.6 0 startwindow 2>/dev/null)
    local launched started board
    launched=$(sed -n 's/^start window first frame \([0-9.]*\) ms after launch.*/\1/p' <<<"$output")
    started=$(sed -n 's/^start window first frame \([0-9.]*\) ms after start.*/\1/p' <<<"$output")
    board=$(sed -n 's/^game first frame \([0-9.]*\) ms after Start.*/\1/p' <<<"$output")
    if [[ -z $launched || -z $started || -z $board ]]; then
        echo "the start window or the board after Start was not painted; the output:" >&2
        echo "$output" >&2
        exit 1
    fi
    echo "$launched $started $board"
}

# A first run: a program folder of hard links to the build's programs and
# their files, without the score files (and the store's lock and journal)
# that earlier launches left there, and an empty HOME. Prints the times, then the number of score files the launch
# wrote (a first run of the game writes the whole first table).
first_run() {
    local program=$1 run
    run=$(mktemp -d "$out/run.XXXXXX")
    mkdir "$run/program"
    local f
    for f in "$bin"/*; do
        case ${f##*/} in *.qvx | *.qvx.new | scores.*) continue ;; esac
        cp -al "$f" "$run/program/"
    done
    echo "$(launch "$run/program" "$program" "$run/home") $(find "$run/program" -name '*.qvx' | wc -l)"
    rm -rf "$run"
}

launch "$bin" idle_game >/dev/null
launch "$bin" bare_window >/dev/null
for _ in $(seq "$launches"); do
    launch "$bin" idle_game >>"$out/alone.game"
    launch "$bin" bare_window >>"$out/alone.bare"
    first_run idle_game >>"$out/first-run.game"
    first_run bare_window >>"$out/first-run.bare"
    launch_start_window >>"$out/start-window"
done

# summary <file> <column>: "median M min A max B" of a column of numbers.
summary() {
    sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "median %.1f min %.1f max %.1f", m, v[1], v[NR] }'
}
for setup in alone first-run; do
    for program in game bare; do
        file=$out/$setup.$program
        echo "$setup $program first frame after launch $(summary "$file" 1) ms," \
            "after start $(summary "$file" 2) ms ($launches launches)"
    done
done
echo "start window first frame after launch $(summary "$out/start-window" 1) ms," \
    "after start $(summary "$out/start-window" 2) ms ($launches launches)"
echo "board after Start first frame $(summary "$out/start-window" 3) ms ($launches launches)"
echo "first run game score files written per launch: $(awk '{print $3}' "$out/first-run.game" | sort -un | tr '\n' ' ')"
