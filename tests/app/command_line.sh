#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# The command line of the real program, with no display at all: --help and
# --version answer and end with status 0 without opening a window; a wrong
# option prints the usage on the error output and ends with status 2.
#   command_line.sh <program>
set -uo pipefail
program=${1:?program}
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { # <stdout file> <stderr file> args...: prints the status
    local out=$1 err=$2
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"
    echo $?
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=$(run "$work/out" "$work/err" --help)
[[ $status == 0 ]] || fail "--help ended with $status: $(cat "$work/err")"
for line in '^usage: sparkfall' '--seed N' '--start MODE' '--version' '^Keys:' 'F3 .*hint' \
            'Space, Enter' 'Ctrl\+Q' 'sparkfall\.conf' 'XDG_DATA_HOME'; do
    grep -qE -- "$line" "$work/out" || fail "--help lacks $line:"$'\n'"$(cat "$work/out")"
done
[[ ! -s $work/err ]] || fail "--help wrote on the error output: $(cat "$work/err")"

status=$(run "$work/out" "$work/err" --version)
[[ $status == 0 ]] || fail "--version ended with $status"
grep -qxE 'sparkfall [0-9]+\.[0-9]+\.[0-9]+' "$work/out" || fail "--version printed: $(cat "$work/out")"

for wrong in "--bogus" "--seed" "--seed -3" "--start fast" "game.txt"; do
    # shellcheck disable=SC2086
    status=$(run "$work/out" "$work/err" $wrong)
    [[ $status == 2 ]] || fail "'$wrong' ended with $status"
    grep -q '^usage: sparkfall' "$work/err" || fail "'$wrong' printed no usage on stderr"
    [[ ! -s $work/out ]] || fail "'$wrong' wrote on the standard output"
done
echo "ok: --help, --version and wrong options"
