#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Start-up as a player sees it, timed from outside the program by
# seen_from_outside (it watches the X server for the window painted): the
# real program's start window from the launch, its main window from the
# Return that chooses Start there, and the bare window from its launch, one
# launch after the other into an Xvfb that is already up. Prints the median
# and the range of each, and each of the game's against the bare window's.
#   bench/startup_outside.sh [build folder] [launches]
# (default build/bench, a Release build; 15 launches of each). PROGRAM and
# SEEN_FROM_OUTSIDE time another build's program, with this one's watcher.
# One launch of each before the rounds is not counted: it meets the server's
# first client set-up and a cold page cache.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/support/xvfb.sh
build=${1:-build/bench}
launches=${2:-15}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
if [[ -z ${PROGRAM:-} ]]; then
    bench/build_tree.sh "$build" sparkfall sparkfall_media assets bare_window seen_from_outside
fi
bin=$(realpath "$build/bin")
program=${PROGRAM:-$bin/sparkfall}
watch=${SEEN_FROM_OUTSIDE:-$bin/seen_from_outside}

out=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$out"' EXIT
# A black root window: a window not painted yet shows black.
start_xvfb "$out/display" -br -screen 0 1280x1024x24 -nolisten tcp || { echo "Xvfb did not start" >&2; exit 1; }
xvfb=$XVFB_PID
export DISPLAY=$DISPLAY_NAME
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
# The game's settings and scores in a folder of this run (kept between its
# launches, as a player's are).
export HOME=$out/home XDG_CONFIG_HOME=$out/home/.config XDG_DATA_HOME=$out/home/.local/share
mkdir -p "$HOME"

game() { "$watch" "Vintro Games Presents..." "Sparkfall" -- "$program"; }
bare() { "$watch" "bare window" -- "$bin/bare_window" 20 0; }
game >/dev/null
bare >/dev/null
for _ in $(seq "$launches"); do
    game >>"$out/game"
    bare >>"$out/bare"
done

# summary <lines> <pattern>: "median M min A max B" of the number after the
# pattern.
summary() {
    sed -n "s/.*$2 \([0-9.]*\) ms.*/\1/p" "$1" | sort -n | awk '{ v[NR] = $1 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "median %.1f min %.1f max %.1f", m, v[1], v[NR] }'
}
median() { awk '{print $2}' <<<"$1"; }
start=$(summary "$out/game" "Presents... painted")
board=$(summary "$out/game" "Sparkfall painted")
plain=$(summary "$out/bare" "bare window painted")
echo "start window painted after the launch: $start ms ($launches launches)"
echo "main window painted after Return on Start: $board ms"
echo "bare window painted after the launch: $plain ms"
awk -v s="$(median "$start")" -v b="$(median "$board")" -v p="$(median "$plain")" \
    'BEGIN {printf "against the bare window: start window %.2fx, main window after Start %.2fx (goal <= 1.5x)\n", s / p, b / p}'
