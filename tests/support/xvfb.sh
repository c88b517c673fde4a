# Sourced by the scripts that run the real program under Xvfb.
#
# start_xvfb <file> [Xvfb options...] starts Xvfb on a display of its own
# and sets XVFB_PID and DISPLAY_NAME (":N"); false when no server came up.
# The number is drawn at random from a wide range, and a number already in
# use makes the server exit at once, so another is tried. The lowest free
# number, which Xvfb picks by itself, is the one a server of another test
# has just given up: tests running side by side then met a display that
# answered and was gone a moment later ("could not connect to display").
start_xvfb() {
    local file=$1 n
    shift
    for _ in $(seq 20); do
        n=$((1000 + (RANDOM * 32768 + RANDOM) % 30000))
        : >"$file"
        Xvfb ":$n" -displayfd 3 "$@" 3>"$file" >/dev/null 2>&1 &
        XVFB_PID=$!
        # The server writes the number once it listens; the line is then complete.
        for _ in $(seq 200); do
            if [[ -s $file && $(tail -c1 "$file") == "" ]]; then
                DISPLAY_NAME=":$n"
                return 0
            fi
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.05
        done
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    done
    return 1
}
