#!/usr/bin/env bash
# Runs one fuzz harness for a while on a working corpus that starts from the
# seeds: run.sh <fuzz build folder> <picture|wav|records> <seconds> [work folder]
# Crash inputs are kept in <work folder>/artifacts; the exit status is
# non-zero when the harness found anything.
set -euo pipefail
build=$(cd "${1:?fuzz build folder}" && pwd)
harness=${2:?harness}
seconds=${3:?seconds}
work=${4:-$build/work/$harness}
here=$(cd "$(dirname "$0")" && pwd)

case $harness in
picture) max_len=65536 ;;
wav) max_len=32768 ;;
records) max_len=4096 ;;
*) echo "unknown harness: $harness" >&2; exit 2 ;;
esac

mkdir -p "$work/corpus" "$work/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
exec "$build/fuzz_$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" -dict="$here/$harness.dict" -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$build/seeds/$harness"
