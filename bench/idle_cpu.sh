#!/usr/bin/env bash
# CPU of the game on an idle board against a bare Qt window that repaints a
# changing 512 x 576 picture at the same frame rate, and against the same
# window repainting without Qt::WA_OpaquePaintEvent, all three run side by
# side under one Xvfb for the same 10 seconds. Prints the CPU of each
# (percent of one core), the ratios, the frame intervals, time to the first
# painted frame and peak RSS, and how much time the game's gauge on the
# screen lost in those seconds of wall-clock time.
#   bench/idle_cpu.sh [build folder] [idle|play|quiet]
# (default build/bench, a Release build; "play" lets a simple player make a
# move whenever the board is idle, so the game composes most frames anew).
# SOUND_SERVER=pipewire (or pulseaudio) plays the game's sound into a private
# server of that kind with a null sink and nothing else playing, as on a
# desktop, instead of SDL's silent driver; the server's own processes are
# not counted.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/support/xvfb.sh
build=${1:-build/bench}
mode=${2:-idle}
measure=10 # seconds measured
warmup=3   # seconds before: start-up and the drop-in of the first board

# Effects through SDL's silent driver unless another is chosen: a machine
# without a sound card would otherwise stop the game at its sound set-up.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

bench/build_tree.sh "$build" idle_game bare_window sound_server
bin=$build/bin

out=$(mktemp -d)
game="" bare="" trans="" xvfb="" server=""
trap 'kill $game $bare $trans $xvfb $server 2>/dev/null || true; rm -rf "$out"' EXIT
# The game's sound: SDL's silent driver, or a private server's environment.
game_env=(SDL_AUDIODRIVER="$SDL_AUDIODRIVER")
if [[ -n ${SOUND_SERVER:-} ]]; then
    mkfifo "$out/server-in"
    "$bin/sound_server" "$SOUND_SERVER" --no-keep-alive <"$out/server-in" >"$out/server.env" 2>"$out/server.err" &
    server=$!
    exec 8>"$out/server-in" # the server ends when this closes
    for _ in $(seq 200); do grep -q '^PULSE_SINK=' "$out/server.env" 2>/dev/null && break; sleep 0.05; done
    grep -q '^PULSE_SINK=' "$out/server.env" || { echo "no $SOUND_SERVER server: $(cat "$out/server.err")" >&2; exit 1; }
    mapfile -t game_env <"$out/server.env"
    game_env+=(SDL_AUDIODRIVER="$SOUND_SERVER")
fi
start_xvfb "$out/display" -screen 0 1280x1024x24 -nolisten tcp || { echo "Xvfb did not start" >&2; exit 1; }
xvfb=$XVFB_PID
n=${DISPLAY_NAME#:}
for _ in $(seq 100); do DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

total=$((warmup + measure + 1))
# Each program also reports its first frame from this moment of its launch,
# the loading of its libraries included (bench/LaunchTime.h).
env "${game_env[@]}" SPARKFALL_LAUNCHED_AT=$EPOCHREALTIME DISPLAY=":$n" "$bin/idle_game" "$total" "$warmup" "$mode" >"$out/game" 2>"$out/game.err" &
game=$!
SPARKFALL_LAUNCHED_AT=$EPOCHREALTIME DISPLAY=":$n" "$bin/bare_window" "$total" "$warmup" >"$out/bare" 2>"$out/bare.err" &
bare=$!
SPARKFALL_LAUNCHED_AT=$EPOCHREALTIME DISPLAY=":$n" "$bin/bare_window" "$total" "$warmup" transparent >"$out/trans" 2>"$out/trans.err" &
trans=$!

# utime + stime of a process, in clock ticks
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The same summed over the threads of a process whose name starts with $2
# (SDL's effect thread is "SDLAudioP<n>"); the name may hold spaces, so the
# fields are counted from the end of the name.
# Printed as "tid ticks" pairs; thread_delta sums what each thread alive at
# the end used since the first reading (a thread that ended meanwhile, such
# as the effect thread of a device closed while quiet, counts nothing).
thread_cpu() {
    local t
    for t in /proc/"$1"/task/*; do
        [[ $(cat "$t/comm" 2>/dev/null) == "$2"* ]] || continue
        echo "${t##*/} $(sed 's/.*) //' "$t/stat" | awk '{print $12 + $13}')"
    done
}
thread_delta() {
    awk -v before="$1" 'BEGIN { n = split(before, b, " ")
                                for (i = 1; i < n; i += 2) start[b[i]] = b[i + 1] }
                        NF == 2 { sum += $2 - ($1 in start ? start[$1] : 0) }
                        END { print sum + 0 }' <<<"$2"
}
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
g0=$(cpu $game) b0=$(cpu $bare) w0=$(cpu $trans) e0=$(thread_cpu $game SDLAudio) t0=$(date +%s.%N) l0=$(gauge)
sleep "$measure"
g1=$(cpu $game) b1=$(cpu $bare) w1=$(cpu $trans) e1=$(thread_cpu $game SDLAudio) t1=$(date +%s.%N) l1=$(gauge)
# Peak resident memory of each, in kB.
peak() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
gpeak=$(peak $game) bpeak=$(peak $bare)
# Both end by themselves a second later; one that hangs is reported.
for _ in $(seq 100); do
    kill -0 $game 2>/dev/null || kill -0 $bare 2>/dev/null || kill -0 $trans 2>/dev/null || break
    sleep 0.1
done
if kill -0 $game 2>/dev/null || kill -0 $bare 2>/dev/null || kill -0 $trans 2>/dev/null; then
    echo "a program did not end in time; its output:" >&2
    cat "$out"/*.err >&2
    exit 1
fi
wait $game || echo "the game ended with status $?" >&2
wait $bare || echo "the bare window ended with status $?" >&2
wait $trans || echo "the transparent window ended with status $?" >&2

hz=$(getconf CLK_TCK)
awk -v g=$((g1 - g0)) -v b=$((b1 - b0)) -v w=$((w1 - w0)) -v e="$(thread_delta "$(echo $e0)" "$e1")" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
    -v l0="$l0" -v l1="$l1" -v mode="$mode" -v gpeak="$gpeak" -v bpeak="$bpeak" 'BEGIN {
    s = t1 - t0
    gp = 100 * g / hz / s
    bp = 100 * b / hz / s
    wp = 100 * w / hz / s
    printf "measured %.2f s\n", s
    printf "%s game CPU   %6.2f %% of a core\n", mode, gp
    printf "bare window CPU %6.2f %% of a core\n", bp
    printf "transparent window CPU %6.2f %% of a core\n", wp
    printf "game effect thread CPU %6.2f %% of a core\n", 100 * e / hz / s
    if (bp > 0) printf "ratio game / bare %.2f (target <= %s)\n", gp / bp, mode == "play" ? "1.0" : "0.5"
    if (wp > 0) printf "ratio game / transparent %.2f (target <= 0.8 in play)\n", gp / wp
    printf "peak RSS game %.1f MB, bare window %.1f MB\n", gpeak / 1024, bpeak / 1024
    if (mode == "idle") {
        clock = (l0 - l1) * 50 / 472
        printf "gauge %d -> %d px: %.2f s off the clock in %.2f s (%+.1f %%)\n", l0, l1, clock, s,
               100 * (clock - s) / s
    }
}'
cat "$out/game" "$out/bare" "$out/trans"
