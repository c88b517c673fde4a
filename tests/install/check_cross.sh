#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Builds the libraries without Qt for aarch64 with Debian's cross compiler
# (tests/install/cross) into the folder given as $2, from the sources at $1,
# and checks that what came out is AArch64 code.
set -euo pipefail
source_root=$(cd "${1:?source folder}" && pwd)
out=${2:?build folder}
compiler=aarch64-linux-gnu-g++
command -v "$compiler" >/dev/null || { echo "SKIP: $compiler is not installed"; exit 77; }
cmake -S "$source_root/tests/install/cross" -B "$out" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
    -DCMAKE_CXX_COMPILER="$compiler" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
cmake --build "$out" -j4 || exit 1
library=$out/libsparkfall_without_qt.so
machine=$(LC_ALL=C readelf -h "$library" | sed -n 's/^ *Machine: *//p')
echo "$(basename "$library"): $machine"
[[ $machine == AArch64 ]] || { echo "FAIL: not AArch64 code"; exit 1; }
for archive in "$out"/core/libcore.a "$out"/mechanics/libmechanics.a; do
    others=$(LC_ALL=C readelf -h "$archive" | sed -n 's/^ *Machine: *//p' | sort -u)
    [[ $others == AArch64 ]] || { echo "FAIL: $archive holds $others"; exit 1; }
done
echo "core and mechanics build for aarch64"
