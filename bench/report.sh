#!/usr/bin/env bash
# The performance report: every figure side by side in one run, printed as a
# table. Builds a Release build with the benchmarks in build/bench.
#   bench/report.sh
# Figures: CPU of the game on an idle board and during play against a bare
# Qt window repainting a changing 512 x 576 picture at the same rate (under
# one Xvfb, 10 s each), frame intervals, time to first frame and peak RSS
# against the bare window, composing a frame hot and cold against a memcpy of
# the picture, and the latency of a sound effect at a null sink and the CPU
# of the effect thread while no effect plays, under PipeWire and PulseAudio.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSPARKFALL_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

idle=$(bench/idle_cpu.sh "$build" idle)
play=$(bench/idle_cpu.sh "$build" play)
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
frames=$("$build/bench/bench_render" --benchmark_filter='Memcpy|FrameIdle|AllGemsChange' \
    2>/dev/null | grep '^BM_' || true)
sound=$("$build/bench/bench_audio" \
    --benchmark_filter="EffectLatency/[01]/512|EffectIdleCpu/[01]/512" 2>/dev/null | grep '^BM_' || true)
pick() { sed -n "s/^$2 *//p" <<<"$1" | head -1; }
cpu() { sed -n "s/^$2 game CPU *\([0-9.]*\).*/\1/p" <<<"$1"; }
bare() { sed -n 's/^bare window CPU *\([0-9.]*\).*/\1/p' <<<"$1"; }
# Console lines: name, real time, unit, CPU time, unit, iterations.
ns() {
    awk -v n="$1" '$1 == n {t = $4; if ($5 == "ns") t /= 1000; if ($5 == "ms") t *= 1000
                             printf "%.1f", t}' <<<"$frames"
}

echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
printf '| %-44s | %-28s | %-22s |\n' "figure" "game" "floor / target"
printf '|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..46})" "$(printf -- '-%.0s' {1..30})" \
    "$(printf -- '-%.0s' {1..24})"
row() { printf '| %-44s | %-28s | %-22s |\n' "$1" "$2" "$3"; }
row "CPU, idle board (% of a core)" "$(cpu "$idle" idle)" "bare $(bare "$idle"); ratio <= 1.0"
row "ratio idle / bare" "$(pick "$idle" 'ratio game \/ bare' | cut -d' ' -f1)" "<= 1.0"
row "CPU, during play (% of a core)" "$(cpu "$play" play)" "bare $(bare "$play"); ratio <= 1.5"
row "ratio play / bare" "$(pick "$play" 'ratio game \/ bare' | cut -d' ' -f1)" "<= 1.5"
row "frame intervals idle, ms (min median p99)" \
    "$(pick "$idle" 'game frames [0-9]*' | awk '{print $2, $4, $6}')" "min >= 21, median <= 22"
row "frame intervals play, ms (min median p99)" \
    "$(pick "$play" 'game frames [0-9]*' | awk '{print $2, $4, $6}')" "min >= 21"
row "bare window intervals, ms (min median p99)" \
    "$(pick "$idle" 'bare frames [0-9]*' | awk '{print $2, $4, $6}')" "-"
row "time to first frame, ms" "$(pick "$idle" 'game first frame' | awk '{print $1}')" \
    "bare $(pick "$idle" 'bare first frame' | awk '{print $1}')"
row "peak RSS, MB" "$(pick "$idle" 'peak RSS game' | awk '{print $1}')" \
    "bare $(pick "$idle" 'peak RSS game' | awk '{print $5}')"
row "clock off the gauge vs wall time (idle)" "$(pick "$idle" 'gauge' | sed 's/.*(\(.*\))/\1/')" "within 3 %"
row "memcpy of 512x576x4 bytes, us" "$(ns BM_MemcpyPicture)" "floor"
row "idle frame (repeats skipped), us" "$(ns BM_FrameIdle)" "<= 4x memcpy"
row "frame with every gem changed, hot, us" "$(ns BM_FrameAllGemsChange)" "<= 4x memcpy"
row "frame with every gem changed, cold, us" "$(ns BM_FrameAllGemsChangeCold)" "-"
# Sound, under each private server: a counter of a benchmark line, or why
# it did not run.
counter() {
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
for server in 0:PipeWire 1:PulseAudio; do
    n=${server%%:*} name=${server#*:}
    row "effect latency, $name, ms (median p99)" "$(counter "EffectLatency/$n/512/0" median_ms p99_ms)" \
        "p99 <= 21"
    row "  first effect after 1.5 s quiet (median p99)" \
        "$(counter "EffectLatency/$n/512/1" median_ms p99_ms)" "p99 <= 21"
    row "effect thread, no effect playing, $name, %" "$(counter "EffectIdleCpu/$n/512" process_cpu_percent)" \
        "<= 0.3"
done
