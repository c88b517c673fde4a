# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Sourced by the scripts that run the real program (or the benchmarks' idle
# game) under Xvfb.
#
# start_xvfb <file> [Xvfb options...] starts Xvfb, which picks a free display
# itself and writes its number to <file> once it listens; sets XVFB_PID and
# DISPLAY_NAME (":N"), or returns false when no server came up.
#
# find_window <name regex> [seconds] waits (10 s unless told) for a visible
# window whose name matches and prints its id (xdotool), or returns false.
#
# The server runs with -noreset. Without it, an X server starts over each
# time its last client leaves, and a client that connects in that moment is
# turned away: the scripts' own check that the display answers (xdpyinfo)
# is such a last client, so the program started right after it sometimes
# found no display ("could not connect to display"; about 1 start in 500
# with 12 starting side by side: 4 in 1920, and none in 2880 with -noreset).
start_xvfb() {
    local file=$1
    shift
    : >"$file"
    Xvfb -displayfd 3 -noreset "$@" 3>"$file" >/dev/null 2>&1 &
    XVFB_PID=$!
    # The number is complete once its line has ended.
    for _ in $(seq 200); do
        if [[ -s $file && $(tail -c1 "$file") == "" ]]; then
            DISPLAY_NAME=":$(head -1 "$file")"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

find_window() {
    local id
    for _ in $(seq $((${2:-10} * 10))); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
