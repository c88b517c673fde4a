#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Configures and builds the Release tree of the benchmarks, quietly: the
# build's output is shown only when it fails.
#   bench/build_tree.sh <build folder> [target...]     (no target: everything)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
shift
targets=()
for t in "$@"; do targets+=(--target "$t"); done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSPARKFALL_BENCH=ON &&
       cmake --build "$build" -j"$(nproc)" "${targets[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
