#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# The real program under Xvfb, driven from outside: it opens with the start
# window; Start (Enter) opens the game window, centred, whose inner area is
# the 512 x 576 picture under the menu bar, and its time gauge runs down;
# Ctrl+Q closes the window, and the program ends with exit status 0.
#   end_to_end.sh <program>
set -euo pipefail
source "$(dirname "$0")/../support/xvfb.sh"
program=$1
unset QT_QPA_PLATFORM # the tests' offscreen platform; here the program meets a real display
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} # also on a machine without a sound card

# Xvfb on a display of its own (tests/support/xvfb.sh).
game=""
log=$(mktemp)
displayfile=$(mktemp)
xvfb=""
trap 'kill $game $xvfb 2>/dev/null; wait $game $xvfb 2>/dev/null; rm -f "$log" "$displayfile"' EXIT
start_xvfb "$displayfile" -screen 0 1280x1024x24 -nolisten tcp || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
xvfb=$XVFB_PID
export DISPLAY=$DISPLAY_NAME

fail() {
    echo "FAIL: $*" >&2
    cat "$log" >&2
    exit 1
}

"$program" >"$log" 2>&1 &
game=$!

welcome=$(find_window "Vintro Games Presents") || fail "no start window"
xdotool windowfocus --sync "$welcome" key Return

main=$(find_window "^Sparkfall$") || fail "no game window after Start"
geometry() {
    read -r left top width height < <(xwininfo -id "$main" |
        awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
}
centred() {
    (( width == 512 && height > 576 && height < 576 + 60 &&
       left == (1280 - width) / 2 && top >= (1024 - height) / 2 - 1 && top <= (1024 - height) / 2 + 1 ))
}
# The window is fitted and centred while it loads (at most 10 s).
for _ in $(seq 100); do geometry; centred && break; sleep 0.1; done
[[ $width == 512 ]] || fail "game window is $width px wide, not 512"
(( height > 576 && height < 576 + 60 )) || fail "game window is $height px high: not 576 and a menu bar"
centred || fail "game window at $left,$top is not centred"
echo "game window ${width}x${height} at $left,$top"

# Length of the gauge's red box, read off the screen: the middle row of the
# gauge (y 526 of the picture, which starts right under the menu bar).
gauge() {
    local row=$((top + height - 576 + 526))
    import -window root -crop "472x1+$((left + 20))+$row" txt:- 2>/dev/null | grep -c 'srgb(200,0,0)' || true
}
# The first board drops in and its gauge shows a nearly full clock; then the
# gauge shrinks (each wait at most 10 s).
g0=0
for _ in $(seq 100); do g0=$(gauge); (( g0 > 400 )) && break; sleep 0.1; done
g1=$g0
for _ in $(seq 100); do g1=$(gauge); (( g1 < g0 )) && break; sleep 0.1; done
(( g0 > 400 && g1 < g0 )) || fail "the time gauge does not run down ($g0 -> $g1 px)"

xdotool windowfocus --sync "$main" key ctrl+q
for _ in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
kill -0 $game 2>/dev/null && fail "the program is still running after Ctrl+Q"
status=0
wait $game || status=$?
game=""
[[ $status == 0 ]] || fail "exit status $status"
echo "closed with exit status 0"
