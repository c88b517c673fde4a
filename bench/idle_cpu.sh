#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# CPU of the game on an idle board against a bare Qt window that repaints a
# changing 512 x 576 picture at the same frame rate, against the same window
# repainting without Qt::WA_OpaquePaintEvent, and against the bare window
# with a sound device open that plays silence in the effects' blocks, all
# four run side by side under one Xvfb for the same 10 seconds. Prints the
# CPU of each (percent of one core, from the scheduler's nanosecond counts
# of every thread), the ratios, the frame intervals, time to the first
# painted frame and peak RSS, and how much time the game's gauge on the
# screen lost in those seconds of wall-clock time.
#   bench/idle_cpu.sh [build folder] [idle|play|quiet|minimised]
# (default build/bench, a Release build; "play" lets a simple player make a
# move whenever the board is idle, so the game composes most frames anew).
# SCALE=2 (or 1.5, ...) runs all four under QT_SCALE_FACTOR=SCALE, on a
# screen of that pixel density: the game composes its frames in device
# pixels and the bare windows repaint pictures of the same device size.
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
scale=${SCALE:-1}
export QT_SCALE_FACTOR=$scale
warmup=3   # seconds before: start-up and the drop-in of the first board

# Effects through SDL's silent driver unless another is chosen: a machine
# without a sound card would otherwise stop the game at its sound set-up.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

bench/build_tree.sh "$build" idle_game bare_window sound_server
bin=$build/bin

out=$(mktemp -d)
game="" bare="" trans="" sound="" xvfb="" servers=""
trap 'kill $game $bare $trans $sound $xvfb $servers 2>/dev/null || true; rm -rf "$out"' EXIT
# Starts a private server of the kind SOUND_SERVER names and sets the array
# named $1 to its clients' environment. The server ends when the file
# descriptor $2 closes, at the end of the script.
start_server() {
    local -n env_out=$1
    mkfifo "$out/$1-in"
    "$bin/sound_server" "$SOUND_SERVER" <"$out/$1-in" >"$out/$1.env" 2>"$out/$1.err" &
    servers+=" $!"
    eval "exec $2>\"\$out/$1-in\""
    for _ in $(seq 200); do grep -q '^PULSE_SINK=' "$out/$1.env" 2>/dev/null && break; sleep 0.05; done
    grep -q '^PULSE_SINK=' "$out/$1.env" || { echo "no $SOUND_SERVER server: $(cat "$out/$1.err")" >&2; exit 1; }
    mapfile -t env_out <"$out/$1.env"
    env_out+=(SDL_AUDIODRIVER="$SOUND_SERVER")
}
# The game's sound: SDL's silent driver, or a private server's environment.
# The bare window with sound gets a server of its own: in a shared one its
# short blocks would set the pace of the game's streams too.
game_env=(SDL_AUDIODRIVER="$SDL_AUDIODRIVER")
sound_env=("${game_env[@]}")
if [[ -n ${SOUND_SERVER:-} ]]; then
    start_server game_env 8
    start_server sound_env 7
fi
start_xvfb "$out/display" -screen 0 "$(awk -v s="$scale" 'BEGIN {printf "%dx%d", 1280 * (s > 1 ? s : 1), 1024 * (s > 1 ? s : 1)}')x24" -nolisten tcp || { echo "Xvfb did not start" >&2; exit 1; }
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
# A second later, so that the first three start as before.
(sleep 1; exec env "${sound_env[@]}" DISPLAY=":$n" "$bin/bare_window" $((total - 1)) $((warmup - 1)) sound) \
    >"$out/sound" 2>"$out/sound.err" &
sound=$!

# Every thread of a process as "tid name-prefix-match ns ticks": its time on
# the CPU in nanoseconds (schedstat) and in clock ticks (stat), with 1 in
# the second field for a thread whose name starts with $2 (SDL's sound
# threads are "SDLAudioP<n>"); then "all - - ticks" for the whole process,
# whose ticks keep what threads that have ended used. The name may hold
# spaces, so stat's fields are counted from the end of the name.
cpu() {
    local t ns rest stat match
    for t in /proc/"$1"/task/*; do
        read -r ns rest <"$t/schedstat" 2>/dev/null || continue
        read -r stat <"$t/stat" 2>/dev/null || continue
        read -r -a rest <<<"${stat##*) }"
        match=0
        [[ -n ${2:-} && $(<"$t/comm") == "$2"* ]] && match=1
        echo "${t##*/} $match $ns $((rest[11] + rest[12]))"
    done
    read -r stat <"/proc/$1/stat"
    read -r -a rest <<<"${stat##*) }"
    echo "all - - $((rest[11] + rest[12]))"
}
# Nanoseconds used between two readings of cpu(): each thread alive at the
# second reading from the first (or from its start), and what threads that
# ended meanwhile used, known only in ticks; with "match", only the threads
# whose names matched.
cpu_delta() {
    awk -v before="$1" -v which="${3:-}" -v hz="$(getconf CLK_TCK)" '
        BEGIN { n = split(before, lines, "\n")
                for (i = 1; i <= n; ++i) { split(lines[i], f, " "); ns[f[1]] = f[3]; ticks[f[1]] = f[4] } }
        $1 == "all" { all = $4 - ticks["all"]; next }
        which == "match" && $2 != 1 { next }
        { sum += $3 - ns[$1]; live += $4 - ticks[$1] }
        END { ended = which == "match" ? 0 : all - live
              printf "%d\n", sum + (ended > 0 ? ended * 1e9 / hz : 0) }' <<<"$2"
}
# Length in picture pixels of the red box of the game's time gauge on the
# screen (the middle row of the gauge, y 526 of the picture under the menu
# bar), read in device pixels.
gauge() {
    local id
    id=$(DISPLAY=":$n" xdotool search --onlyvisible --name '^Sparkfall$' | head -1)
    [[ -n $id ]] || { echo 0; return; } # the game has gone: reported below
    read -r x y w h < <(DISPLAY=":$n" xwininfo -id "$id" |
        awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    local crop
    crop=$(awk -v s="$scale" -v x="$x" -v y="$y" -v h="$h" \
        'BEGIN {printf "%dx1+%d+%d", 472 * s, x + 20 * s, y + h - 576 * s + 526 * s}')
    DISPLAY=":$n" import -window root -crop "$crop" txt:- | grep -c 'srgb(200,0,0)' |
        awk -v s="$scale" '{printf "%d\n", $1 / s}' || true
}
sleep "$warmup"
g0=$(cpu $game SDLAudio) b0=$(cpu $bare) w0=$(cpu $trans) s0=$(cpu $sound) t0=$(date +%s.%N) l0=$(gauge)
sleep "$measure"
g1=$(cpu $game SDLAudio) b1=$(cpu $bare) w1=$(cpu $trans) s1=$(cpu $sound) t1=$(date +%s.%N) l1=$(gauge)
# Peak resident memory of each, in kB.
peak() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
gpeak=$(peak $game) bpeak=$(peak $bare)
# Both end by themselves a second later; one that hangs is reported.
for _ in $(seq 100); do
    kill -0 $game 2>/dev/null || kill -0 $bare 2>/dev/null || kill -0 $trans 2>/dev/null ||
        kill -0 $sound 2>/dev/null || break
    sleep 0.1
done
if kill -0 $game 2>/dev/null || kill -0 $bare 2>/dev/null || kill -0 $trans 2>/dev/null ||
    kill -0 $sound 2>/dev/null; then
    echo "a program did not end in time; its output:" >&2
    cat "$out"/*.err >&2
    exit 1
fi
wait $game || echo "the game ended with status $?" >&2
wait $bare || echo "the bare window ended with status $?" >&2
wait $trans || echo "the transparent window ended with status $?" >&2
wait $sound || echo "the bare window with sound ended with status $?" >&2

awk -v g="$(cpu_delta "$g0" "$g1")" -v b="$(cpu_delta "$b0" "$b1")" -v w="$(cpu_delta "$w0" "$w1")" \
    -v a="$(cpu_delta "$s0" "$s1")" -v e="$(cpu_delta "$g0" "$g1" match)" -v t0="$t0" -v t1="$t1" \
    -v l0="$l0" -v l1="$l1" -v mode="$mode" -v gpeak="$gpeak" -v bpeak="$bpeak" -v scale="$scale" 'BEGIN {
    s = t1 - t0
    gp = 100 * g / 1e9 / s
    bp = 100 * b / 1e9 / s
    wp = 100 * w / 1e9 / s
    ap = 100 * a / 1e9 / s
    printf "measured %.2f s at scale %s\n", s, scale
    printf "%s game CPU   %6.2f %% of a core\n", mode, gp
    printf "bare window CPU %6.2f %% of a core\n", bp
    printf "transparent window CPU %6.2f %% of a core\n", wp
    printf "bare window with sound CPU %6.2f %% of a core\n", ap
    printf "game effect thread CPU %6.2f %% of a core\n", 100 * e / 1e9 / s
    if (bp > 0) printf "ratio game / bare %.2f (target <= %s)\n", gp / bp,
                       scale != 1 ? "1.5" : mode == "play" ? "1.0" : "0.5"
    if (wp > 0) printf "ratio game / transparent %.2f (target <= 0.8 in play)\n", gp / wp
    if (ap > 0) printf "ratio game / bare with sound %.2f\n", gp / ap
    printf "peak RSS game %.1f MB, bare window %.1f MB\n", gpeak / 1024, bpeak / 1024
    if (mode == "idle") {
        clock = (l0 - l1) * 50 / 472
        printf "gauge %d -> %d px: %.2f s off the clock in %.2f s (%+.1f %%)\n", l0, l1, clock, s,
               100 * (clock - s) / s
    }
}'
cat "$out/game" "$out/bare" "$out/trans" "$out/sound"
