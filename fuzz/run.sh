#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Runs one fuzz harness for a while on a working corpus that starts from the
# seeds: run.sh <fuzz build folder> <picture|wav|records|kept> <seconds> [work folder]
# With FUZZ_RUNS=<n> in the environment it also stops after n inputs; with
# FUZZ_JOBS=<n> it runs n fuzzing processes side by side (libFuzzer's fork
# mode: they share the corpus, and the inputs of all of them count).
# Crash inputs are kept in <work folder>/artifacts; the exit status is
# non-zero when the harness found anything.
set -euo pipefail
build=$(cd "${1:?fuzz build folder}" && pwd)
harness=${2:?harness}
seconds=${3:?seconds}
work=${4:-$build/work/$harness}
here=$(cd "$(dirname "$0")" && pwd)

# SDL reserves the data size a WAV header claims before it reads the data (up
# to 4 GB for a file of a few hundred bytes). Without sanitizers the pages of
# a cut-short file are never touched and the reservation costs nothing, but
# AddressSanitizer clears every such block, which makes an input take
# seconds. For the wav harness it refuses blocks over 64 MB instead, as a
# system without overcommit would: SDL then reports that it is out of
# memory, and the game refuses the file.
asan_extra=
malloc_limit=2048
case $harness in
picture) max_len=65536 ;;
wav) max_len=32768 malloc_limit=8192 asan_extra=:max_allocation_size_mb=64:allocator_may_return_null=1 ;;
records) max_len=4096 ;;
kept) max_len=8192 ;;
*) echo "unknown harness: $harness" >&2; exit 2 ;;
esac

mkdir -p "$work/corpus" "$work/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}$asan_extra
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
runs=()
[[ -n ${FUZZ_RUNS:-} ]] && runs=(-runs="$FUZZ_RUNS")
[[ -n ${FUZZ_JOBS:-} ]] && runs+=(-fork="$FUZZ_JOBS")
exec "$build/fuzz_$harness" "${runs[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb="$malloc_limit" \
    -max_len="$max_len" -dict="$here/$harness.dict" -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$build/seeds/$harness"
