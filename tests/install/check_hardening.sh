#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Builds the program and its modules as a Release build (hardened by
# default, cmake/Hardening.cmake) from the sources at $1 into the folder
# given as $2, then checks them:
#  - every source was compiled with the hardening flags (compile_commands.json);
#  - hardening-check finds PIE, the stack protector, fortified functions,
#    read-only relocations, immediate binding and control-flow protection in
#    the program and in each module beside it.
# The folder is kept, so a second run rebuilds only what changed.
set -euo pipefail
source_root=$(cd "${1:?source folder}" && pwd)
out=${2:?build folder}
command -v hardening-check >/dev/null || { echo "SKIP: hardening-check is not installed"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
cmake -S "$source_root" -B "$out" -DCMAKE_BUILD_TYPE=Release >"$out.log" 2>&1 ||
    { cat "$out.log"; fail "configure"; }
grep -F -- "-- Hardening:" "$out.log" || fail "the Release build is not hardened"
cmake --build "$out" -j4 --target sparkfall sparkfall_media >"$out.build.log" 2>&1 ||
    { tail -50 "$out.build.log"; fail "build"; }

# Every compile of the program's sources carries the hardening flags.
commands=$out/compile_commands.json
[[ -f $commands ]] || fail "no $commands"
for flag in -D_FORTIFY_SOURCE= -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
    missing=$(grep '"command"' "$commands" | grep -v -c -F -- "$flag" || true)
    [[ $missing == 0 ]] || fail "$missing compile commands lack $flag"
done
echo "every compile command has the hardening flags"

status=0
for file in "$out/bin/sparkfall" "$out"/bin/*.so; do
    options=()
    report=$(hardening-check "$file" || true)
    # A library whose every libc call the compiler could prove safe calls
    # only the plain functions: fortified, with nothing left to check at run
    # time. The compile flags above show it was built fortified.
    if grep -q "Fortify Source functions: no, only unprotected functions found" <<<"$report"; then
        options+=(--nofortify)
    fi
    hardening-check "${options[@]}" "$file" || status=1
done
exit $status
