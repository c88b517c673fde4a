#!/usr/bin/env bash
# CPU of the game on an idle board against a bare Qt window that repaints a
# changing 512 x 576 picture at the same frame rate, both run side by side
# under one Xvfb for the same 10 seconds. Prints the CPU of each (percent of
# one core), their ratio, the frame intervals of both, and how much time the
# game's gauge on the screen lost in those seconds of wall-clock time.
#   bench/idle_cpu.sh [build folder]   (default build/bench, a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
measure=10 # seconds measured
warmup=3   # seconds before: start-up and the drop-in of the first board

# Effects through SDL's silent driver unless another is chosen: a machine
# without a sound card would otherwise stop the game at its sound set-up.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

log=$(mktemp)
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSPARKFALL_BENCH=ON &&
       cmake --build "$build" -j8 --target idle_game bare_window; } >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
rm -f "$log"
bin=$build/bin

n=90
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
out=$(mktemp -d)
game="" bare=""
trap 'kill $game $bare $xvfb 2>/dev/null || true; rm -rf "$out"' EXIT
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.05; done

total=$((warmup + measure + 1))
DISPLAY=":$n" "$bin/idle_game" "$total" "$warmup" >"$out/game" 2>"$out/game.err" &
game=$!
DISPLAY=":$n" "$bin/bare_window" "$total" "$warmup" >"$out/bare" 2>"$out/bare.err" &
bare=$!

# utime + stime of a process, in clock ticks
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Length in pixels of the red box of the game's time gauge on the screen (the
# middle row of the gauge, y 526 of the picture under the menu bar).
gauge() {
    local id geometry
    id=$(DISPLAY=":$n" xdotool search --onlyvisible --name '^Sparkfall$' | head -1)
    read -r x y w h < <(DISPLAY=":$n" xwininfo -id "$id" |
        awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    DISPLAY=":$n" import -window root -crop "472x1+$((x + 20))+$((y + h - 576 + 526))" txt:- |
        grep -c 'srgb(200,0,0)' || true
}
sleep "$warmup"
g0=$(cpu $game) b0=$(cpu $bare) t0=$(date +%s.%N) l0=$(gauge)
sleep "$measure"
g1=$(cpu $game) b1=$(cpu $bare) t1=$(date +%s.%N) l1=$(gauge)
# Both end by themselves a second later; one that hangs is reported.
for _ in $(seq 100); do
    kill -0 $game 2>/dev/null || kill -0 $bare 2>/dev/null || break
    sleep 0.1
done
if kill -0 $game 2>/dev/null || kill -0 $bare 2>/dev/null; then
    echo "a program did not end in time; its output:" >&2
    cat "$out"/*.err >&2
    exit 1
fi
wait $game || echo "the game ended with status $?" >&2
wait $bare || echo "the bare window ended with status $?" >&2

hz=$(getconf CLK_TCK)
awk -v g=$((g1 - g0)) -v b=$((b1 - b0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" \
    -v l0="$l0" -v l1="$l1" 'BEGIN {
    s = t1 - t0
    gp = 100 * g / hz / s
    bp = 100 * b / hz / s
    printf "measured %.2f s\n", s
    printf "idle game CPU   %6.2f %% of a core\n", gp
    printf "bare window CPU %6.2f %% of a core\n", bp
    if (bp > 0) printf "ratio game / bare %.2f (target <= 1.0)\n", gp / bp
    clock = (l0 - l1) * 50 / 472
    printf "gauge %d -> %d px: %.2f s off the clock in %.2f s (%+.1f %%)\n", l0, l1, clock, s,
           100 * (clock - s) / s
}'
cat "$out/game" "$out/bare"
