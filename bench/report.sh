#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# The performance report: every figure of the game beside a bare Qt window
# measured in the same run, with its goal, as one table. Builds a Release
# build with the benchmarks in build/bench.
#   bench/report.sh
# Environment: PLAY_MINUTES (default 6; 0 leaves out the real-play memory
# reading, which takes that many minutes), SOUND=0 leaves out the sound
# figures of bench_audio (private PipeWire and PulseAudio servers), LAUNCHES
# (default 15) is how often each program is launched alone.
# Figures: CPU of the game while a simple player makes moves and on an idle
# board, against a bare window repainting a changing 512 x 576 picture at the
# same rate with and without Qt::WA_OpaquePaintEvent and against the bare
# window with a sound device open that plays silence in the effects' blocks
# (all four under one Xvfb, 10 s each, from the scheduler's nanosecond
# counts), with the game's sound on SDL's silent driver and again
# played into a private PipeWire server (SOUND=0 leaves that out); the game's
# sound threads; peak RSS; launch to the first
# painted board frame with each program started alone into a server already
# up, also as a player's first run (bench/launch_time.sh), the start window
# as the program starts and the board after its Start, and with the three
# started at once into a new server; resident memory over minutes 2 to 6 of
# real play; the idle CPU again with the music slider at the bottom, and
# minimised so (nothing can sound, so the sound device rests); the latency of
# a sound effect at a null sink (also the first one after 1.5 s and 5 s of
# quiet, and the first on a device that rested) and the CPU of
# the effect thread while no effect plays, under PipeWire, PulseAudio (the
# installed server, or else Debian's package unpacked into the build tree by
# bench/unpack_pulseaudio.sh; its rows say "not measured" when it cannot be
# downloaded) and PipeWire's PulseAudio service (PipeWire-pulse: SDL's
# pulseaudio driver); and what one frame costs to compose and present.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
play_minutes=${PLAY_MINUTES:-6}
chunk=512 # frames in a block of the game's sound device
bench/build_tree.sh "$build"

idle=$(bench/idle_cpu.sh "$build" idle)
play=$(bench/idle_cpu.sh "$build" play)
quiet=$(bench/idle_cpu.sh "$build" quiet)
minimised=$(bench/idle_cpu.sh "$build" minimised)
# The same with the game's sound played into a private PipeWire server with
# nothing else playing, as on a desktop (the server's processes not counted).
pw_idle="" pw_play=""
if [[ ${SOUND:-1} != 0 ]]; then
    pw_idle=$(SOUND_SERVER=pipewire bench/idle_cpu.sh "$build" idle 2>/dev/null) || pw_idle=""
    pw_play=$(SOUND_SERVER=pipewire bench/idle_cpu.sh "$build" play 2>/dev/null) || pw_play=""
fi
launch=$(bench/launch_time.sh "$build" "${LAUNCHES:-15}")
# The same start-up watched from outside the process, as a player sees it.
# SEEN_FROM_OUTSIDE (a watcher built elsewhere) and PROGRAM time another
# build's program without building the watcher here.
outside=$(bench/startup_outside.sh "$build" "${LAUNCHES:-15}")
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
frames=$("$build/bench/bench_render" --benchmark_filter='Memcpy|FrameIdle|FrameSwap|AllGemsChange' \
    2>/dev/null | grep '^BM_' || true)
sound=""
pulse_missing="" # why no PulseAudio server could be had, if none
if [[ ${SOUND:-1} != 0 ]]; then
    # A machine without PulseAudio (a PipeWire desktop) gets Debian's package
    # unpacked into the build tree, not installed.
    pulse_missing=$(bench/unpack_pulseaudio.sh "$build" 2>&1 >/dev/null) && pulse_missing=""
    # The game's own block size (DefaultEffectChunkFrames).
    sound=$(env -u SDL_AUDIODRIVER "$build/bench/bench_audio" \
        --benchmark_filter="EffectLatency/[012]/$chunk/|EffectIdleCpu/[012]/$chunk/|SoundGaps/[01]/$chunk/" 2>/dev/null |
        grep '^BM_' || true)
fi
rss=""
if (( play_minutes > 0 )); then
    rss=$(bench/play_rss.sh "$build" "$play_minutes" 2>&1 | tail -1)
fi

# --- reading the outputs ------------------------------------------------------
pick() { sed -n "s/^$2 *//p" <<<"$1" | head -1; }
num() { sed -n "s/^$2 *\([0-9.]*\).*/\1/p" <<<"$1" | head -1; }
step() { awk -v n="$2" '$1 == n {print $2; exit}' <<<"$1"; } # a frame step's time, us
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
# Console lines of Google Benchmark: name, real time, unit, CPU time, unit, ...
us() {
    awk -v n="$1" '$1 == n {t = $4; if ($5 == "ns") t /= 1000; if ($5 == "ms") t *= 1000
                             printf "%.1f", t}' <<<"$frames"
}
counter() { # <benchmark> <counter>
    awk -v n="$1" -v c="$2" '$1 == n {for (i = 1; i <= NF; ++i) if ($i ~ "^" c "=") {
        sub("^" c "=", "", $i); print $i}}' <<<"$frames"
}
# Sound, under each private server: counters of a benchmark line, or why it
# did not run.
sound_counter() {
    local line
    line=$(grep "^BM_$1/" <<<"$sound" | head -1)
    if [[ -z $line ]]; then echo "not run"; return; fi
    if grep -q 'ERROR OCCURRED' <<<"$line"; then
        sed "s/.*ERROR OCCURRED: '\(.*\)'.*/\1/" <<<"$line"
        return
    fi
    local out="" c
    for c in "${@:2}"; do out+="$(sed -n "s/.* $c=\([0-9.]*\).*/\1/p" <<<"$line" | xargs printf '%.1f') "; done
    echo "${out% }"
}

game_idle=$(num "$idle" 'idle game CPU') bare_idle=$(num "$idle" 'bare window CPU')
game_play=$(num "$play" 'play game CPU') bare_play=$(num "$play" 'bare window CPU')
trans_play=$(num "$play" 'transparent window CPU')

echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
if [[ -f $build/pulseaudio/server.paths ]]; then
    echo "PulseAudio: Debian's package $(sed -n 's/^version=//p' "$build/pulseaudio/server.paths")," \
        "unpacked in $build/pulseaudio (bench/unpack_pulseaudio.sh), not installed"
fi
echo
row() { printf '| %-46s | %-30s | %-22s | %-34s |\n' "$1" "$2" "$3" "$4"; }
row "figure" "game" "bare window" "goal"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..48})" "$(printf -- '-%.0s' {1..32})" \
    "$(printf -- '-%.0s' {1..24})" "$(printf -- '-%.0s' {1..36})"
row "CPU during play (a player making moves), %" \
    "$game_play ($(ratio "$game_play" "$bare_play")x, $(ratio "$game_play" "$trans_play")x)" \
    "$bare_play; not opaque $trans_play" "<= 1.0x bare, <= 0.8x not opaque"
sound_play=$(num "$play" 'bare window with sound CPU') sound_idle=$(num "$idle" 'bare window with sound CPU')
row "  against the bare window with sound open, %" "$(ratio "$game_play" "$sound_play")x" \
    "$sound_play" "-"
row "CPU on an idle board, %" "$game_idle ($(ratio "$game_idle" "$bare_idle")x)" "$bare_idle" \
    "<= 0.5x bare"
row "  against the bare window with sound open, %" "$(ratio "$game_idle" "$sound_idle")x" \
    "$sound_idle" "-"
row "of which the sound thread (music plays), %" "$(num "$idle" 'game effect thread CPU')" "-" \
    "-"
game_quiet=$(num "$quiet" 'quiet game CPU') bare_quiet=$(num "$quiet" 'bare window CPU')
row "CPU idle, music slider at the bottom, %" "$game_quiet ($(ratio "$game_quiet" "$bare_quiet")x)" \
    "$bare_quiet" "<= 0.5x bare"
row "CPU minimised, nothing can sound, %" \
    "$(num "$minimised" 'minimised game CPU') ($(ratio "$(num "$minimised" 'minimised game CPU')" "$(num "$minimised" 'bare window CPU')")x)" \
    "$(num "$minimised" 'bare window CPU')" "<= 0.1x bare"
row "of which the sound thread (nothing can sound), %" "$(num "$minimised" 'game effect thread CPU')" "-" \
    "<= 0.3 while no effect plays"
row "peak RSS, MB" "$(pick "$idle" 'peak RSS game' | awk '{print $1}')" \
    "$(pick "$idle" 'peak RSS game' | awk '{print $5}')" "<= 1.5x bare (40 MB)"
if [[ -n $pw_idle && -n $pw_play ]]; then
    pw_game_idle=$(num "$pw_idle" 'idle game CPU') pw_bare_idle=$(num "$pw_idle" 'bare window CPU')
    pw_game_play=$(num "$pw_play" 'play game CPU') pw_bare_play=$(num "$pw_play" 'bare window CPU')
    pw_trans_play=$(num "$pw_play" 'transparent window CPU')
    row "sound into PipeWire: CPU during play, %" \
        "$pw_game_play ($(ratio "$pw_game_play" "$pw_bare_play")x, $(ratio "$pw_game_play" "$pw_trans_play")x)" \
        "$pw_bare_play; not opaque $pw_trans_play" "-"
    pw_sound_play=$(num "$pw_play" 'bare window with sound CPU')
    row "    against the bare window with sound open, %" \
        "$(ratio "$pw_game_play" "$pw_sound_play")x" "$pw_sound_play" "-"
    row "  CPU on an idle board (music plays), %" \
        "$pw_game_idle ($(ratio "$pw_game_idle" "$pw_bare_idle")x)" "$pw_bare_idle" "-"
    row "  of which SDL's sound threads, %" "$(num "$pw_idle" 'game effect thread CPU')" "-" "-"
    row "  peak RSS, MB" "$(pick "$pw_idle" 'peak RSS game' | awk '{print $1}')" \
        "$(pick "$pw_idle" 'peak RSS game' | awk '{print $5}')" "-"
elif [[ ${SOUND:-1} != 0 ]]; then
    row "sound into PipeWire: CPU" "not measured (no private PipeWire server)" "-" "-"
fi
# Started alone, one after the other, into a server already up; the median
# and the range of the launches.
alone() { # <set-up> <program> <launch|start>
    sed -n "s/^$1 $2 first frame.* after $3 median \([0-9.]*\) min \([0-9.]*\) max \([0-9.]*\) ms.*/\1 (\2-\3)/p" <<<"$launch" | head -1
}
launches=$(sed -n 's/.*(\([0-9]*\) launches)$/\1/p' <<<"$launch" | head -1)
row "launch straight to the board, alone ($launches), ms" "$(alone alone game launch)" \
    "$(alone alone bare launch)" "<= 50"
row "  from the start of the process" "$(alone alone game start)" "$(alone alone bare start)" "<= 50"
row "  a first run: fresh HOME, no score files" "$(alone first-run game launch)" \
    "$(alone first-run bare launch)" "<= 50"
row "    from the start of the process" "$(alone first-run game start)" \
    "$(alone first-run bare start)" "<= 50"
startwin() { # <launch|start>
    sed -n "s/^start window first frame after launch median \([0-9.]*\) min \([0-9.]*\) max \([0-9.]*\) ms, after start median \([0-9.]*\) min \([0-9.]*\) max \([0-9.]*\) ms.*/\1 (\2-\3) \4 (\5-\6)/p" <<<"$launch" |
        awk -v w="$1" '{ if (w == "launch") print $1, $2; else print $3, $4 }'
}
median_of() { awk '{print $1}' <<<"$1"; }
sw_launch=$(startwin launch)
row "the start window at program start, alone, ms" \
    "$sw_launch ($(ratio "$(median_of "$sw_launch")" "$(median_of "$(alone alone bare launch)")")x)" \
    "$(alone alone bare launch)" "<= 1.5x bare"
row "  from the start of the process" "$(startwin start)" "$(alone alone bare start)" "-"
board_after=$(sed -n 's/^board after Start first frame median \([0-9.]*\) min \([0-9.]*\) max \([0-9.]*\) ms.*/\1 (\2-\3)/p' <<<"$launch")
row "the board after Start, from the click, ms" \
    "$board_after ($(ratio "$(median_of "$board_after")" "$(median_of "$(alone alone bare launch)")")x)" \
    "$(alone alone bare launch)" "<= 1.5x bare"
# From outside: the median and range of the launches, and against the bare
# window's launch seen the same way.
seen() { sed -n "s/^$1: median \([0-9.]*\) min \([0-9.]*\) max \([0-9.]*\) ms.*/\1 (\2-\3)/p" <<<"$outside"; }
bare_seen=$(seen "bare window painted after the launch")
row "seen from outside: start window after the launch, ms" \
    "$(seen "start window painted after the launch") ($(ratio "$(median_of "$(seen "start window painted after the launch")")" "$(median_of "$bare_seen")")x)" \
    "$bare_seen" "<= 1.5x bare"
row "  main window after Start (Return), ms" \
    "$(seen "main window painted after Return on Start") ($(ratio "$(median_of "$(seen "main window painted after Return on Start")")" "$(median_of "$bare_seen")")x)" \
    "$bare_seen" "<= 1.5x bare"
row "start to first frame, 3 at once, new X, ms" "$(pick "$idle" 'game first frame' | awk '{print $1}')" \
    "$(pick "$idle" 'bare first frame' | awk '{print $1}')" "<= 50"
launched() { sed -n "s/^$2 first frame \([0-9.]*\) ms after launch.*/\1/p" <<<"$1" | head -1; }
row "  from the launch (libraries loaded)" "$(launched "$idle" game)" "$(launched "$idle" bare)" \
    "<= 50"
row "start to sound up and frames running, ms" \
    "$(pick "$idle" 'game sound up and frames running' | awk '{print $1}')" "-" "-"
if [[ -n $rss ]]; then
    row "resident memory in real play, minutes 2-$play_minutes" \
        "$(sed -n 's/.*growth \([-+0-9]* kB\).*/\1/p' <<<"$rss")" "-" "< 256 kB (< 1 MB over 30 min)"
fi
# The rows of one sound server, or one row that says why it has none.
server_rows() { # <n> <name>
    local n=$1 name=$2 first
    first=$(sound_counter "EffectLatency/$n/$chunk/0" median_ms p99_ms)
    if [[ $n == 1 && -n $pulse_missing ]]; then
        first="not measured: $(tail -1 <<<"$pulse_missing")"
    fi
    if [[ ! $first =~ ^[0-9] ]]; then
        row "effect sound rows, $name" "$first" "-" "-"
        return
    fi
    # A row a line: the benchmark, its counters, the row's name and goal.
    local bench counters label goal
    while IFS='|' read -r bench counters label goal; do
        read -ra counters <<<"$counters"
        row "$label" "$(sound_counter "$bench" "${counters[@]}")" "-" "$goal"
    done <<ROWS
EffectLatency/$n/$chunk/0|median_ms p99_ms|effect latency, $name, ms (median p99)|p99 <= 30
EffectLatency/$n/$chunk/1|median_ms p99_ms|  first effect after 1.5 s quiet|p99 <= 30
EffectLatency/$n/$chunk/2|median_ms p99_ms|  first effect after 5 s quiet|p99 <= 30
EffectLatency/$n/$chunk/3|median_ms p99_ms|  first on a device that rested|-
EffectIdleCpu/$n/$chunk/0|process_cpu_percent|effect thread, no effect, device open, %|-
EffectIdleCpu/$n/$chunk/1|process_cpu_percent|  device resting, %|<= 0.3
ROWS
    if [[ $n != 2 ]]; then
        row "gaps in 3 s of steady sound, quiet / busy, ms" \
            "$(sound_counter "SoundGaps/$n/$chunk/0" gap_ms) / $(sound_counter "SoundGaps/$n/$chunk/1" gap_ms)" "-" "-"
    fi
}
if [[ -n $sound ]]; then
    server_rows 0 PipeWire
    server_rows 1 PulseAudio
    server_rows 2 PipeWire-pulse
fi
row "frame intervals, idle, ms (min median p99)" \
    "$(pick "$idle" 'game frames [0-9]*' | awk '{print $2, $4, $6}')" \
    "$(pick "$idle" 'bare frames [0-9]*' | awk '{print $2, $4, $6}')" "min >= 21"
row "frame intervals, play, ms (min median p99)" \
    "$(pick "$play" 'game frames [0-9]*' | awk '{print $2, $4, $6}')" \
    "$(pick "$play" 'bare frames [0-9]*' | awk '{print $2, $4, $6}')" "min >= 21"
row "clock off the gauge vs wall time (idle)" "$(pick "$idle" 'gauge' | sed 's/.*(\(.*\))/\1/')" "-" \
    "within 3 %"
row "present step in the running game, us/frame" \
    "idle $(step "$idle" PresentFrame), play $(step "$play" PresentFrame)" \
    "-" "-"
row "idle frame composed and presented, us" "$(us BM_FrameIdle)" "memcpy $(us BM_MemcpyPicture)" "-"
row "swap frame composed and presented, us" \
    "$(us BM_FrameSwap) ($(counter BM_FrameSwap pixels) px)" "memcpy $(us BM_MemcpyPicture)" "-"
row "every gem changed, hot / cold, us" \
    "$(us BM_FrameAllGemsChange) / $(us BM_FrameAllGemsChangeCold)" "memcpy $(us BM_MemcpyPicture)" "-"
