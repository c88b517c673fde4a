#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Resident memory of the real program in real play: the program of a Release
# build is played from outside under Xvfb for some minutes of real time by
# tests/soak/program-soak.sh (clicks on neighbouring gems, Hint, Pause, New
# Game with Start about once a minute, names typed for high scores), which
# reads the resident memory once a minute. Prints that table and the growth
# from minute 2 to the last minute (goal: less than 256 kB over minutes 2 to
# 6; less than 1 MB over 30 minutes).
#   bench/play_rss.sh [build folder] [minutes]     (default build/bench, 6)
# Another program folder (one holding sparkfall, sparkfall-media.so, images,
# sounds and music) can be given instead of a build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
minutes=${2:-6}

if [[ -x $build/sparkfall ]]; then
    bin=$build
else
    bench/build_tree.sh "$build" sparkfall sparkfall_media assets
    bin=$build/bin
fi

# A little over the minutes asked for, so that the last minute's reading is
# taken before the play ends.
table=$(tests/soak/program-soak.sh "$bin" "$(awk -v m="$minutes" 'BEGIN {print m + 0.2}')")
echo "$table"
awk -v last="$minutes" '
    $1 == 2 {from = $4}
    $1 == last {to = $4}
    END {
        if (from == "" || to == "") { print "no readings for minutes 2 and " last; exit 1 }
        printf "resident memory in play: minute 2 %d kB, minute %d %d kB, growth %+d kB (goal < %d kB)\n",
               from, last, to, to - from, last <= 6 ? 256 : 1024
    }' <<<"$table"
