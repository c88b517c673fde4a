#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# The Play Without Sound path, tried again and again as a player meets it on
# a machine whose sound driver cannot open: the real program under Xvfb and
# openbox with accessibility on, an AT-SPI bus, and a client walking the
# whole accessible tree all the while (as a screen reader reading the
# windows does); the no-sound message held for a random 0-15 s, then Alt+P,
# then after 3 s Ctrl+Q. Prints each try's exit status and counts the tries
# that ended by a signal (a crash) and those that did not end (a hang: the
# threads' stacks are saved), and the tries whose log holds a sanitizer's
# report (AddressSanitizer, UBSan, ThreadSanitizer; a sanitizer ends the
# program with status 1 or 66 even at a segmentation fault, not by the
# signal); each such log is kept.
# Each try also says how many accessible objects of the game the walker read
# while the message was up and after it, so a run whose walker read nothing
# is seen as one. Run several at once to load the machine.
#   bench/no_sound_box.sh <program> <tries> [folder for crash logs and stacks]
set -uo pipefail
cd "$(dirname "$0")/.."
source tests/support/xvfb.sh
program=${1:?program}
tries=${2:?tries}
keep=${3:-.}
out=$(mktemp -d)
wm="" bus="" atspi="" walker=""
trap 'kill $walker $atspi $bus $wm $XVFB_PID 2>/dev/null; rm -rf "$out"' EXIT

cat >"$out/walker.py" <<'PY'
import os, sys, time, pyatspi
# The number of the game's objects read so far, written after every round
# (the bus holds no other application).
seen = 0
def walk(node, depth=0):
    global seen
    if node is None or depth > 40:
        return
    try:
        node.name; node.getRole(); node.getState().getStates()
        if depth > 0:
            seen += 1
        try:
            node.queryText().getText(0, -1)
        except Exception:
            pass
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)
    except Exception:
        pass
while True:
    try:
        walk(pyatspi.Registry.getDesktop(0))
    except Exception:
        pass
    with open(sys.argv[1] + ".new", "w") as f:
        f.write(str(seen))
    os.replace(sys.argv[1] + ".new", sys.argv[1])
    time.sleep(0.02)
PY

start_xvfb "$out/display" -screen 0 1024x768x24 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=$DISPLAY_NAME
openbox >/dev/null 2>&1 &
wm=$!
dbus-daemon --session --nofork --nopidfile --address="unix:path=$out/bus" >/dev/null 2>&1 &
bus=$!
export DBUS_SESSION_BUS_ADDRESS=unix:path=$out/bus
for _ in $(seq 100); do [[ -S $out/bus ]] && break; sleep 0.05; done
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
atspi=$!
sleep 1
echo 0 >"$out/seen"
/usr/bin/python3 "$out/walker.py" "$out/seen" >"$out/walker.log" 2>&1 &
walker=$!
sleep 1
kill -0 $walker 2>/dev/null || { echo "the walker did not start:" >&2; cat "$out/walker.log" >&2; exit 1; }

crashes=0 hangs=0 reports=0 unread=0
seen() { cat "$out/seen" 2>/dev/null || echo 0; }
find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
for try in $(seq "$tries"); do
    mkdir -p "$out/home"
    # The sanitizers' options are the tests' (tests/CMakeLists.txt) but that
    # a report does not stop the program: the try goes on to the quit, and
    # its log is kept. AddressSanitizer also fills freed memory: it checks
    # only the program's own code, and the system's libraries (Qt) reading
    # a freed object would otherwise find it intact in the quarantine and go
    # on (bench/README.md has the figures). Options set in the environment
    # win.
    env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=nosuchdriver \
        XDG_DATA_HOME="$out/home" XDG_CONFIG_HOME="$out/home" ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:max_free_fill_size=65536:free_fill_byte=0} \
        UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
        TSAN_OPTIONS=${TSAN_OPTIONS:-second_deadlock_stack=1:ignore_noninstrumented_modules=1} \
        "$program" --start relaxed >"$out/game.log" 2>&1 &
    game=$!
    box=""
    for _ in $(seq 600); do
        box=$(find_window '^Glintwick$')
        [[ -n $box ]] && break
        kill -0 $game 2>/dev/null || break
        sleep 0.05
    done
    atBox=$(seen)
    hold=$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.2f", rand() * 15 }')
    sleep "$hold"
    atKey=$(seen)
    [[ -n $box ]] && { timeout 5 xdotool windowactivate --sync "$box" 2>/dev/null; xdotool key alt+p; }
    sleep 3
    main=$(find_window '^Sparkfall$')
    [[ -n $main ]] && { timeout 5 xdotool windowactivate --sync "$main" 2>/dev/null; xdotool key ctrl+q; }
    for _ in $(seq 200); do kill -0 $game 2>/dev/null || break; sleep 0.05; done
    hung=""
    if kill -0 $game 2>/dev/null; then
        hung=yes
        hangs=$((hangs + 1))
        gdb -batch -p $game -ex "thread apply all bt" >"$keep/hang-$$-$try.txt" 2>&1
        kill -9 $game
    fi
    wait $game 2>/dev/null
    status=$?
    if [[ -z $hung ]] && ((status >= 128)); then
        crashes=$((crashes + 1))
        cp "$out/game.log" "$keep/crash-$$-$try.log"
    fi
    report=""
    if grep -qE 'ERROR: AddressSanitizer|WARNING: ThreadSanitizer|ThreadSanitizer: |runtime error:' "$out/game.log"; then
        report=yes
        reports=$((reports + 1))
        cp "$out/game.log" "$keep/report-$$-$try.log"
    fi
    during=$((atKey - atBox)) after=$(($(seen) - atKey))
    ((during > 0)) || unread=$((unread + 1))
    echo "try $try: box held ${hold} s, exit status $status${hung:+ (did not end)}${report:+ (sanitizer report)}, objects read: $during with the box up, $after after"
done
echo "crashes: $crashes, hangs: $hangs, sanitizer reports: $reports, of $tries tries ($unread with no object read while the box was up)"
