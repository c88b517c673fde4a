#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# The real program under Xvfb, played from outside for a while of real time:
# clicks on random neighbouring gems (swaps good and bad, clicks that go on
# after a won level), Hint (F3) and Pause (F4) now and then, New Game (F2)
# and Start every minute or so and after every game over, a name typed when
# a high score asks for one (and the score table that opens then closed
# again, as a player closes it). The resident memory of the program is read once
# a minute; after the first minute it must grow less than the limit.
#   program-soak.sh <program folder> <minutes> [max growth in kB]
# The one-hour run, on a build without sanitizers:
#   cmake -S tests/soak -B build/soak && cmake --build build/soak -j8 --target sparkfall
#   tests/soak/program-soak.sh build/soak/bin 60 1024
set -euo pipefail
source "$(dirname "$0")/../support/xvfb.sh"
source_dir=$(cd "${1:?program folder}" && pwd)
minutes=${2:?minutes}
limit_kb=${3:-}
for tool in Xvfb xdotool xwininfo xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
unset QT_QPA_PLATFORM
# Machines without a sound card (CI, servers) mix the effects into nothing.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d /tmp/sparkfall-soak-XXXXXX)
log=$work.log
xvfb="" game=""
cleanup() {
    [[ -n $game ]] && { kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; } || true
    [[ -n $xvfb ]] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true
    rm -rf "$work" "$log"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    tail -n 40 "$log" >&2 || true
    exit 1
}

start_xvfb "$work.display" -screen 0 1280x1024x24 -nolisten tcp || fail "Xvfb did not start"
xvfb=$XVFB_PID
export DISPLAY=$DISPLAY_NAME
rm -f "$work.display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

cp -a "$source_dir/sparkfall" "$source_dir/sparkfall-media.so" "$source_dir/images" "$source_dir/sounds" "$source_dir/music" "$work/"
(cd "$work" && exec ./sparkfall) >"$log" 2>&1 &
game=$!

alive() { kill -0 "$game" 2>/dev/null; }
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$game/status"; }

start_from_welcome() {
    local welcome
    welcome=$(visible "Vintro Games Presents")
    [[ -n $welcome ]] && xdotool windowfocus --sync "$welcome" key Return
    return 0
}

# A name entry window (313 x 69, no title): type a name.
enter_name() {
    for id in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null || true); do
        if xwininfo -id "$id" | grep -q 'Width: 313' && xwininfo -id "$id" | grep -q 'Height: 69'; then
            xdotool windowfocus --sync "$id" type --delay 10 "Soak"
            xdotool windowfocus --sync "$id" key Return
            names=$((names + 1))
        fi
    done
}

# After a name is entered the high score table opens; a player reads it and
# closes it (Escape), as any other side window left open. The driver waits
# (at most 2 s) until the window has gone from the screen, so that a memory
# reading right after it does not catch a window the program is still
# closing (a shown window holds its backing store, 1.1 MB for the table).
close_side_windows() {
    for id in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null || true); do
        [[ $id == "$main" ]] && continue
        [[ $(xdotool getwindowname "$id" 2>/dev/null || true) == "Vintro Games Presents" ]] && continue
        xdotool windowfocus --sync "$id" key Escape 2>/dev/null || true
        for _ in $(seq 40); do
            xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' || break
            sleep 0.05
        done
    done
}

for _ in $(seq 150); do [[ -n $(visible "Vintro Games Presents") ]] && break; sleep 0.1; done
start_from_welcome
main=""
for _ in $(seq 150); do main=$(visible "^Sparkfall$"); [[ -n $main ]] && break; sleep 0.1; done
[[ -n $main ]] || fail "no game window"
height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
menu=$((height - 576))

end=$(( $(date +%s) + $(awk "BEGIN {print int($minutes * 60)}") ))
next_sample=$(( $(date +%s) + 60 ))
next_new_game=$(( $(date +%s) + 50 + RANDOM % 30 ))
first_rss="" max_rss=0 minute=0 clicks=0 new_games=0 names=0
printf '%6s %8s %9s %9s\n' minute clicks new_games rss_kb
while (( $(date +%s) < end )); do
    alive || fail "the program ended"
    if [[ -n $(visible '^(Glintwick|This is uncalled-for!.*)$') ]]; then fail "a message appeared"; fi
    # Two neighbouring cells, clicked one after the other.
    x=$((RANDOM % 8)) y=$((RANDOM % 8))
    if (( RANDOM % 2 )); then x2=$(( x < 7 ? x + 1 : x - 1 )) y2=$y; else x2=$x y2=$(( y < 7 ? y + 1 : y - 1 )); fi
    xdotool mousemove --window "$main" $((64 * x + 32)) $((menu + 64 * y + 32)) click 1 \
        sleep 0.05 mousemove --window "$main" $((64 * x2 + 32)) $((menu + 64 * y2 + 32)) click 1
    clicks=$((clicks + 2))
    case $((RANDOM % 40)) in
    0) xdotool windowfocus --sync "$main" key F3 ;;
    1) xdotool windowfocus --sync "$main" key F4 sleep 0.5 key F4 ;;
    esac
    now=$(date +%s)
    if (( now >= next_new_game )); then
        xdotool windowfocus --sync "$main" key F2
        sleep 0.5
        start_from_welcome
        new_games=$((new_games + 1))
        next_new_game=$(( now + 50 + RANDOM % 30 ))
    fi
    if (( clicks % 40 == 0 )); then enter_name; close_side_windows; start_from_welcome; fi
    if (( now >= next_sample )); then
        minute=$((minute + 1))
        rss=$(rss_kb)
        [[ -z $first_rss ]] && first_rss=$rss
        (( rss > max_rss )) && max_rss=$rss
        printf '%6d %8d %9d %9d\n' "$minute" "$clicks" "$new_games" "$rss"
        next_sample=$(( now + 60 ))
    fi
    sleep 0.25
done

alive || fail "the program ended"
xdotool windowfocus --sync "$main" key ctrl+q
for _ in $(seq 150); do alive || break; sleep 0.1; done
alive && fail "the program is still running after Ctrl+Q"
status=0
wait "$game" || status=$?
game=""
grep -qE "AddressSanitizer|LeakSanitizer|runtime error:" "$log" && fail "a sanitizer report"
[[ $status == 0 ]] || fail "exit status $status"
echo "played ${minutes} min: $clicks clicks, $new_games New Games, $names names entered; exit status 0"
if [[ -n $first_rss ]]; then
    growth=$((max_rss - first_rss))
    echo "resident memory: $first_rss kB after the first minute, $max_rss kB at most, growth $growth kB"
    if [[ -n $limit_kb ]] && (( growth > limit_kb )); then fail "memory grew by $growth kB"; fi
fi
