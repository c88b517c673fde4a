#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# The real program, under Xvfb, in a temporary copy of its program folder
# with one file spoiled (or the folder made read-only), driven from outside
# with xdotool:
#   program-runs.sh <program folder> <case>
# Every case checks the messages the program shows, that it never crashes
# (no signal, no sanitizer report) and how it ends. Exit status 77: skipped
# (no Xvfb or xdotool).
set -euo pipefail
source "$(dirname "$0")/../support/xvfb.sh"
source_dir=$(cd "${1:?program folder}" && pwd)
case_name=${2:?case}
for tool in Xvfb xdotool xwininfo xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
unset QT_QPA_PLATFORM # the program meets a real (virtual) display here

work=$(mktemp -d /tmp/sparkfall-program-XXXXXX)
log=$work.log
# The player's data and settings folders of these runs, never the real ones.
export XDG_DATA_HOME=$work.home/data XDG_CONFIG_HOME=$work.home/config
xvfb="" game=""
cleanup() {
    # Wait for each to end: an X server still shutting down removes its
    # socket, which may by then belong to the next run's server.
    [[ -n $game ]] && { kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; } || true
    [[ -n $xvfb ]] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work" "$log" "$work.home"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($case_name): $*" >&2
    echo "--- program output:" >&2
    cat "$log" >&2 || true
    exit 1
}

# ---- a display and the program ----------------------------------------------
start_display() {
    start_xvfb "$work.display" -screen 0 1280x1024x24 -nolisten tcp -ac || fail "Xvfb did not start"
    xvfb=$XVFB_PID
    export DISPLAY=$DISPLAY_NAME
    rm -f "$work.display"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
    fail "Xvfb did not answer"
}

copy_program() {
    cp -a "$source_dir/sparkfall" "$source_dir/sparkfall-media.so" "$source_dir/portable" "$source_dir/images" "$source_dir/sounds" "$source_dir/music" "$work/"
    chmod 755 "$work"
}

# start_program [user]: runs the copy, as that user if given.
start_program() {
    local run=("$work/sparkfall")
    [[ $# -gt 0 ]] && run=(setpriv --reuid="$1" --regid="$1" --clear-groups "$work/sparkfall")
    (cd "$work" && exec "${run[@]}") >"$log" 2>&1 &
    game=$!
}

# How long a window or the program's end is waited for, in seconds: sized for
# a machine busy with other builds and tests (a window that is there ends the
# wait at once).
patience=60

# find_window <name regex> [seconds]: prints the id of a visible window.
find_window() {
    local tries=$(( ${2:-$patience} * 10 ))
    for _ in $(seq "$tries"); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [[ -n $id ]] && { echo "$id"; return 0; }
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# find_sized_window <width> <height> [seconds]: a visible window of the program
# of that size (for windows without a title).
find_sized_window() {
    local tries=$(( ${3:-$patience} * 10 ))
    for _ in $(seq "$tries"); do
        for id in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null || true); do
            local size
            size=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
            [[ $size == "$1x$2" ]] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# answer <title regex>: presses Return in the message box until it is gone
# (a window being mapped can still be replaced by the toolkit, so a window
# found a moment ago may have to be looked up again).
answer() {
    for _ in $(seq $((patience * 5))); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [[ -z $id ]] && return 0
        xdotool windowfocus --sync "$id" key Return 2>/dev/null || true
        sleep 0.2
    done
    fail "the message titled $1 does not close"
}

expect_message() { # <title regex> <what it is about>
    find_window "$1" >/dev/null || fail "no message titled $1 ($2)"
    echo "message: $1 ($2)"
    answer "$1"
}

# start_game [x y]: Start in the start window (Return, on the focused Start
# button), or a click on the mode option at (x, y) and then on Start.
start_game() {
    local welcome
    welcome=$(find_window "Vintro Games Presents") || fail "no start window"
    if [[ $# -eq 2 ]]; then
        xdotool mousemove --window "$welcome" "$1" "$2" click 1
        sleep 0.3
        xdotool mousemove --window "$welcome" 452 292 click 1
    else
        xdotool windowfocus --sync "$welcome" key Return
    fi
}

main_window() {
    find_window "^Sparkfall$" || fail "no game window"
}

# Clicks the gem in cell (x, y) of the board.
click_gem() {
    local main=$1 x=$2 y=$3 height menu
    height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
    menu=$((height - 576))
    xdotool mousemove --window "$main" $((64 * x + 32)) $((menu + 64 * y + 32)) click 1
}

# Quits with Ctrl+Q and expects exit status 0.
quit_normally() {
    kill -0 "$game" 2>/dev/null || fail "the program ended by itself"
    xdotool windowfocus --sync "$1" key ctrl+q
    expect_exit 0
}

expect_exit() { # <status or "non-zero">
    for _ in $(seq $((patience * 10))); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game" 2>/dev/null && fail "the program is still running"
    local status=0
    wait "$game" || status=$?
    game=""
    check_output
    if [[ $1 == non-zero ]]; then
        [[ $status != 0 ]] || fail "exit status 0, expected a failure status"
        (( status < 128 )) || fail "ended by signal $((status - 128))"
    else
        [[ $status == "$1" ]] || fail "exit status $status, expected $1"
    fi
    echo "exit status $status"
}

check_output() {
    if grep -qE "AddressSanitizer|LeakSanitizer|runtime error:|Segmentation|Aborted" "$log"; then
        fail "a sanitizer or crash report"
    fi
}

still_running_after() { # <seconds>
    sleep "$1"
    kill -0 "$game" 2>/dev/null || fail "the program ended"
    check_output
}

spoil_picture() { # <file> <how>
    local f="$work/images/$1"
    case $2 in
    missing) rm -f "$f" ;;
    empty) : >"$f" ;;
    half) head -c $(( $(stat -c %s "$f") / 2 )) "$f" >"$f.cut" && mv "$f.cut" "$f" ;;
    text) echo "This is not a picture." >"$f" ;;
    fifo) rm -f "$f" && mkfifo "$f" ;;
    esac
}

spoil_sound() { # <file> <how>
    local f="$work/sounds/$1"
    case $2 in
    missing) rm -f "$f" ;;
    garbage) head -c 3000 /dev/urandom >"$f" ;;
    half) head -c $(( $(stat -c %s "$f") / 2 )) "$f" >"$f.cut" && mv "$f.cut" "$f" ;;
    fifo) rm -f "$f" && mkfifo "$f" ;;
    esac
}

write_score() { # <file> <python float expression>
    python3 -c "import struct,sys; sys.stdout.buffer.write(struct.pack('<d', $2))" >"$work/$1"
}

# ---- the cases ------------------------------------------------------------------
# A spoiled picture: the drawing set-up's message, then the first drawing
# that needs the picture stops play with the load-time message; the window
# stays open until it is closed.
picture_case() { # <file> <how> <needs a selected gem>
    spoil_picture "$1" "$2"
    start_program
    start_game
    expect_message '^This is uncalled-for!-------$' "drawing set-up: $1 $2"
    local main
    main=$(main_window)
    if [[ $3 == yes ]]; then
        # The target is drawn for a selected gem, once the board has dropped
        # in (a click before that is ignored): click until the message comes.
        for _ in $(seq "$patience"); do
            click_gem "$main" 2 2
            find_window '^This is uncalled-for!$' 1 >/dev/null && break
        done
    fi
    expect_message '^This is uncalled-for!$' "play stops at the first drawing"
    still_running_after 1
    quit_normally "$main"
}

# Pixels of the time gauge's red box on the screen (its middle row, y 526 of
# the picture, which starts right under the menu bar).
gauge_pixels() { # <window>
    local left top height
    read -r left top height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
             /Height:/ {h=$2} END {print x, y, h}')
    import -window root -crop "472x1+$((left + 20))+$((top + height - 576 + 526))" txt:- 2>/dev/null |
        grep -c 'srgb(200,0,0)' || true
}

# A spoiled effect: the first board frame is on the screen, then the sound
# set-up's message, then the program ends with a failure status.
sound_case() { # <file> <how>
    spoil_sound "$1" "$2"
    start_program
    start_game
    find_window '^Glintwick$' >/dev/null || fail "no message titled Glintwick (sound set-up: $1 $2)"
    local main
    main=$(find_window "^Sparkfall$" 1) || fail "no game window behind the sound message"
    local gauge
    gauge=$(gauge_pixels "$main")
    (( gauge > 400 )) || fail "the first board frame was not shown before the sound set-up ($gauge px of gauge)"
    echo "first frame shown: $gauge px of the gauge"
    expect_message '^Glintwick$' "sound set-up: $1 $2"
    expect_exit non-zero
}

# ---- hostile files --------------------------------------------------------------
# Ends the program with SIGTERM and expects it gone within a second, with
# status 0, after checking the window is on the screen and the memory it
# ever held stayed bounded (a device read without end, or a huge name
# shaped for display, grew it to gigabytes).
terminate_within_a_second() {
    kill -0 "$game" 2>/dev/null || fail "the program ended by itself"
    find_window "$1" 5 >/dev/null || fail "no window titled $1"
    local peak
    peak=$(awk '/VmHWM:/ {print int($2 / 1024)}' "/proc/$game/status")
    (( peak < 1500 )) || fail "the program held $peak MB"
    echo "peak memory: $peak MB"
    kill -TERM "$game"
    for _ in $(seq 20); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$game" 2>/dev/null && fail "still running 1 s after SIGTERM"
    local status=0
    wait "$game" || status=$?
    game=""
    check_output
    [[ $status == 0 ]] || fail "exit status $status after SIGTERM"
    echo "ended by SIGTERM with status 0"
}

# A Frantic table any score beats (-1 everywhere), with old names; the game
# left alone ends after ten seconds with a high score.
lay_out_frantic_table() {
    for r in $(seq 1 10); do
        write_score "scorefr$r.qvx" -1
        printf 'Old %s\r\n' "$r" >"$work/scorenamefr$r.qvx"
    done
}

# Plays Frantic to its game over and enters the name "Nobody".
enter_high_score() {
    start_game 336 108 # the Frantic option
    main=$(main_window)
    name=$(find_sized_window 313 69 90) || fail "no name entry window after the game over"
    xdotool windowfocus --sync "$name" type --delay 20 "Nobody"
    xdotool windowfocus --sync "$name" key Return
}

# A name file in the Frantic table that is no name: the game starts, shows
# the high score window and leaves the file alone.
hostile_name_case() { # <how to plant it at the path given>
    local plant=$work/scorenamefr3.qvx
    "$@" "$plant"
    start_program
    start_game
    main=$(main_window)
    xdotool windowfocus --sync "$main" key ctrl+s
    find_sized_window 484 602 10 >/dev/null || fail "no high score window"
    still_running_after 1
    terminate_within_a_second "^Sparkfall$"
}

# The settings file is no settings: the start window comes up with the
# defaults, Start goes on, and a FIFO or device stays where it is.
hostile_settings_case() { # <how to plant it at the path given>
    local conf=$XDG_CONFIG_HOME/sparkfall/sparkfall.conf
    mkdir -p "$(dirname "$conf")"
    "$@" "$conf"
    local before
    before=$(stat -c %F "$conf")
    start_program
    start_game
    main=$(main_window)
    still_running_after 1
    terminate_within_a_second "^Sparkfall$"
    case $before in
    fifo | symbolic\ link) [[ $(stat -c %F "$conf") == "$before" ]] || fail "the settings file was replaced" ;;
    esac
}

# ---- plants in the game's own places ------------------------------------------
# plant-<place>-<kind>: something that is no file of the game's (a FIFO, a
# link to /dev/zero, a 100 GB sparse file, a folder, a socket, a link to a
# victim file or folder) where the game reads or writes: each icon, the
# settings file and its folder, the score folder and the data folder around
# it, a score file at a save. The window shows, or the one message comes;
# SIGTERM ends the program within a second with status 0, with that message
# still open; the memory stays bounded and no victim changes.
victim_sums() {
    find "$work.victim" "$work.victims" -exec stat -c '%n %F %s' {} + | sort
    cat "$work.victim" "$work.victims"/* | md5sum
}

plant() { # <kind> <path> <victim for a link>
    rm -rf "$2"
    mkdir -p "$(dirname "$2")"
    case $1 in
    fifo) mkfifo "$2" ;;
    dev-zero) ln -s /dev/zero "$2" ;;
    sparse) truncate -s 100G "$2" ;;
    folder) mkdir "$2" && echo inside >"$2/inside" ;;
    socket) python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$2" ;;
    victim-link) ln -s "$3" "$2" ;;
    *) fail "unknown plant $1" ;;
    esac
}

plant_case() { # <place> <kind>
    local place=$1 kind=$2 outcome=message
    echo "victim" >"$work.victim"
    mkdir -p "$work.victims" && echo "victim too" >"$work.victims/kept"
    trap 'cleanup; rm -rf "$work.victim" "$work.victims"' EXIT
    local before
    before=$(victim_sums)
    local conf_folder=$XDG_CONFIG_HOME/sparkfall
    case $place in
    icon)
        for size in 16 32 48 128; do plant "$kind" "$work/images/icon$size.png" "$work.victim"; done
        outcome=window
        ;;
    settings-file)
        plant "$kind" "$conf_folder/sparkfall.conf" "$work.victim"
        [[ $kind == sparse ]] && outcome=window # too large to read, so replaced
        ;;
    settings-folder) plant "$kind" "$conf_folder" "$work.victims" ;;
    score-folder | data-folder)
        # Not portable: the scores go to the player's data folder.
        rm -f "$work/portable"
        lay_out_frantic_table
        if [[ $place == score-folder ]]; then
            plant "$kind" "$XDG_DATA_HOME/sparkfall" "$work.victims"
        else
            plant "$kind" "$XDG_DATA_HOME" "$work.victims"
        fi
        ;;
    score-file)
        lay_out_frantic_table
        plant "$kind" "$work/scorefr2.qvx" "$work.victim"
        if [[ $kind == sparse ]]; then
            write_score scorefr2.qvx -1 && truncate -s 100G "$work/scorefr2.qvx"
            outcome=window
        fi
        ;;
    esac
    start_program
    case $place in
    icon) start_game ;;
    settings-*) start_game 336 108 ;; # Frantic: a mode to remember, so the file is written
    *) enter_high_score ;;
    esac
    if [[ $outcome == window ]]; then
        main=$(main_window)
        if [[ $place == score-file ]]; then
            find_sized_window 484 602 >/dev/null || fail "no high score window after the name"
            [[ $(stat -c %s "$work/scorefr2.qvx") == 8 ]] || fail "the sparse score file was kept whole"
            [[ $(cat "$work/scorenamefr1.qvx") == $'Nobody\r' ]] || fail "the entry was not saved"
        fi
        still_running_after 1
        xdotool search --onlyvisible --name '^(Glintwick|This is uncalled-for!.*)$' >/dev/null 2>&1 &&
            fail "a message appeared"
        terminate_within_a_second "^Sparkfall$"
    else
        find_window '^Glintwick$' >/dev/null || fail "no message about the $place"
        echo "message: $(xdotool search --onlyvisible --name '^Glintwick$' | wc -l) box"
        terminate_within_a_second '^Glintwick$'
        grep -q "could not be saved\|could not be kept" "$log" && fail "told again on the standard error output"
    fi
    [[ $(victim_sums) == "$before" ]] || fail "a victim changed: $(victim_sums)"
    case $kind in
    victim-link | dev-zero)
        local where=$work/scorefr2.qvx
        case $place in
        settings-file) where=$conf_folder/sparkfall.conf ;;
        settings-folder) where=$conf_folder ;;
        score-folder) where=$XDG_DATA_HOME/sparkfall ;;
        data-folder) where=$XDG_DATA_HOME ;;
        icon) where=$work/images/icon16.png ;;
        esac
        [[ -L $where ]] || fail "the link at $where was replaced"
        ;;
    esac
}

plant_fifo() { mkfifo "$1"; }
plant_dev_zero() { ln -s /dev/zero "$1"; }
plant_huge_name() { truncate -s 100M "$1"; }
plant_many_keys() { { echo '[sound]'; seq 2000000 | sed 's/^/key/; s/$/=1/'; } >"$1"; }

start_display
copy_program
case $case_name in
fifo-name) hostile_name_case plant_fifo ;;
dev-zero-name) hostile_name_case plant_dev_zero ;;
huge-name) hostile_name_case plant_huge_name ;;
fifo-settings) hostile_settings_case plant_fifo ;;
dev-zero-settings) hostile_settings_case plant_dev_zero ;;
many-key-settings) hostile_settings_case plant_many_keys ;;
dangling-lock)
    # The lock cannot be opened (a symlink into a missing folder) and a
    # temporary is a symlink to a file outside the folder: nothing is
    # written, one message says why, and the outside file is untouched.
    lay_out_frantic_table
    victim=$work.victim
    echo "victim" >"$victim"
    ln -s /nonexistent-dir/lock "$work/scores.lock"
    ln -s "$victim" "$work/scorefr1.qvx.new"
    start_program
    enter_high_score
    expect_message '^Glintwick$' "the lock file cannot be opened"
    still_running_after 1
    xdotool search --onlyvisible --name '^Glintwick$' >/dev/null 2>&1 && fail "a second message"
    terminate_within_a_second "^Sparkfall$"
    [[ $(cat "$victim") == victim ]] || fail "the file outside the folder was written"
    [[ -L $work/scorefr1.qvx.new && ! -L $work/scorefr1.qvx ]] || fail "the folder's files were replaced"
    [[ $(cat "$work/scorenamefr1.qvx") == $'Old 1\r' ]] || fail "the table was written"
    [[ ! -e /nonexistent-dir ]] || fail "the lock's folder was made"
    rm -f "$victim"
    ;;
unreadable-score)
    # As an ordinary user: rank 1's score file (5000) and rank 2's name file
    # cannot be read. The entry is refused with a message naming the first,
    # and both stay as they are.
    lay_out_frantic_table
    write_score scorefr1.qvx 5000
    chown -R 65534:65534 "$work"
    chmod 000 "$work/scorefr1.qvx" "$work/scorenamefr2.qvx"
    before=$(cd "$work" && md5sum scorefr1.qvx scorenamefr2.qvx)
    start_program 65534
    enter_high_score
    find_window '^Glintwick$' 15 >/dev/null || fail "no message about the unreadable file"
    expect_message '^Glintwick$' "the score file cannot be read"
    still_running_after 1
    terminate_within_a_second "^Sparkfall$"
    [[ $(stat -c %a "$work/scorefr1.qvx") == 0 && $(cd "$work" && md5sum scorefr1.qvx scorenamefr2.qvx) == "$before" ]] ||
        fail "an unreadable file was changed"
    [[ $(cat "$work/scorenamefr3.qvx") == $'Old 3\r' ]] || fail "the table was written"
    ;;
held-lock | held-lock-at-quit)
    # Another process holds the score lock through the game over: the window
    # stays live (the high score window opens at once, no message), and the
    # entry is written as soon as the lock is let go. Quit while it is still
    # held, the entry gets a last try and the player is told it was lost.
    lay_out_frantic_table
    python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "a"); fcntl.flock(f, fcntl.LOCK_EX); print("held", flush=True); time.sleep(600)' \
        "$work/scores.lock" >"$work.holder" &
    holder=$!
    trap 'kill "$holder" 2>/dev/null || true; cleanup' EXIT
    for _ in $(seq 100); do [[ -s $work.holder ]] && break; sleep 0.1; done
    [[ -s $work.holder ]] || fail "the lock holder did not start"
    start_program
    enter_high_score
    find_sized_window 484 602 10 >/dev/null || fail "no high score window while the lock is held"
    still_running_after 1
    xdotool search --onlyvisible --name '^Glintwick$' >/dev/null 2>&1 && fail "a message while the lock is held"
    [[ $(cat "$work/scorenamefr1.qvx") == $'Old 1\r' ]] || fail "written through a held lock"
    if [[ $case_name == held-lock-at-quit ]]; then
        terminate_within_a_second "^Sparkfall$"
        grep -q "high score could not be saved" "$log" || fail "the lost entry was not told about"
        [[ $(cat "$work/scorenamefr1.qvx") == $'Old 1\r' ]] || fail "written through a held lock at the quit"
        kill "$holder"
        wait "$holder" 2>/dev/null || true
    else
        kill "$holder"
        wait "$holder" 2>/dev/null || true
        for _ in $(seq 100); do
            [[ $(cat "$work/scorenamefr1.qvx") == $'Nobody\r' ]] && break
            sleep 0.1
        done
        [[ $(cat "$work/scorenamefr1.qvx") == $'Nobody\r' ]] || fail "the entry was not written once the lock was free"
        [[ $(cat "$work/scorenamefr2.qvx") == $'Old 1\r' ]] || fail "the old table did not move down"
        terminate_within_a_second "^Sparkfall$"
    fi
    rm -f "$work.holder"
    ;;
missing-board) picture_case Board.bmp missing no ;;
empty-gemsheet) picture_case gemsheet1024x512.bmp empty no ;;
half-target) picture_case Target.bmp half yes ;;
text-board) picture_case Board.bmp text no ;;
fifo-board) picture_case Board.bmp fifo no ;;
missing-last-sound) sound_case gameoverlevel.wav missing ;;
garbage-first-sound) sound_case select.wav garbage ;;
half-timerbeep) sound_case timerbeep.wav half ;;
fifo-sound) sound_case select.wav fifo ;;
garbage-music)
    rm -f "$work"/music/*
    head -c 20000 /dev/urandom >"$work/music/noise.mp3"
    echo "MThd, not really" >"$work/music/notes.MID"
    : >"$work/music/empty.wma"
    head -c 40 "$work/sounds/select.wav" >"$work/music/header-only.WAV"
    start_program
    start_game
    main=$(main_window)
    still_running_after 4
    xdotool search --onlyvisible --name '^(Glintwick|This is uncalled-for!.*)$' >/dev/null 2>&1 &&
        fail "a message appeared"
    quit_normally "$main"
    ;;
remembered-settings)
    # Play Sound switched off and Marathon chosen in one run come back in the
    # next: Return starts the option the start window shows (Marathon, or the
    # file would say Normal afterwards), and Ctrl+P switches the remembered
    # "off" back on.
    conf=$XDG_CONFIG_HOME/sparkfall/sparkfall.conf
    start_program
    start_game 336 142 # the Marathon option
    main=$(main_window)
    xdotool windowfocus --sync "$main" key ctrl+p
    quit_normally "$main"
    grep -qx 'playSound=false' "$conf" || fail "Play Sound off was not kept: $(cat "$conf")"
    grep -qx 'mode=Marathon' "$conf" || fail "the mode was not kept: $(cat "$conf")"
    start_program
    start_game
    main=$(main_window)
    xdotool windowfocus --sync "$main" key ctrl+p
    quit_normally "$main"
    grep -qx 'mode=Marathon' "$conf" || fail "the start window did not offer the kept mode: $(cat "$conf")"
    grep -qx 'playSound=true' "$conf" || fail "Play Sound did not start switched off: $(cat "$conf")"
    ;;
spoiled-scores)
    write_score score1.qvx "float('nan')"
    write_score score2.qvx "float('inf')"
    write_score score3.qvx "-1e308"
    : >"$work/score4.qvx"
    printf '\x01\x02\x03' >"$work/score5.qvx"
    head -c 1048576 /dev/zero | tr '\0' 'x' >"$work/scorename1.qvx"
    head -c 4096 /dev/urandom >"$work/scorename2.qvx"
    : >"$work/scorename3.qvx"
    start_program
    start_game
    main=$(main_window)
    sleep 2
    xdotool windowfocus --sync "$main" key ctrl+s # the high score window
    still_running_after 3
    quit_normally "$main"
    ;;
read-only-folder | read-only-both)
    # A program folder the player may read but not write, holding score
    # files that any score beats, so that a game left alone (Frantic is
    # chosen: ten seconds) ends with a high score. The player's data folder
    # is writable (the score goes there, with the table carried over) or,
    # in the second case, cannot be made either (one message).
    for r in $(seq 1 10); do
        for prefix in score scorefr scorere scorema; do write_score "$prefix$r.qvx" -1; done
        printf 'Old %s\r\n' "$r" >"$work/scorenamefr$r.qvx"
    done
    chmod -R a-w "$work"
    chmod 555 "$work"
    data=$(mktemp -d /tmp/sparkfall-data-XXXXXX)
    trap 'cleanup; rm -rf "$data"' EXIT
    if [[ $case_name == read-only-folder ]]; then chown 65534:65534 "$data"; else chmod 555 "$data"; fi
    export XDG_DATA_HOME=$data/share XDG_CONFIG_HOME=$data/config
    start_program 65534
    start_game 336 108 # the Frantic option
    main=$(main_window)
    name=$(find_sized_window 313 69 90) || fail "no name entry window after the game over"
    xdotool windowfocus --sync "$name" type --delay 20 "Nobody"
    xdotool windowfocus --sync "$name" key Return
    if [[ $case_name == read-only-both ]]; then
        expect_message '^Glintwick$' "the high score cannot be saved in either folder"
    else
        find_sized_window 484 602 >/dev/null || fail "no high score window after the name"
        xdotool search --onlyvisible --name '^Glintwick$' >/dev/null 2>&1 &&
            fail "a message appeared although the data folder can be written"
    fi
    still_running_after 1
    before=$(ls -A "$work" | sort | tr '\n' ' ')
    quit_normally "$main"
    after=$(ls -A "$work" | sort | tr '\n' ' ')
    [[ $before == "$after" ]] || fail "files appeared in the read-only folder"
    user=$XDG_DATA_HOME/sparkfall
    if [[ $case_name == read-only-folder ]]; then
        [[ $(cat "$user/scorenamefr1.qvx") == $'Nobody\r' ]] || fail "the score is not in $user"
        [[ $(cat "$user/scorenamefr2.qvx") == $'Old 1\r' ]] || fail "the old table was not carried over"
        [[ $(ls "$user" | grep -c '\.qvx$') == $(ls "$work" | grep -c '\.qvx$') ]] ||
            fail "not every score file was carried over into $user"
    else
        [[ ! -e $user ]] || fail "$user appeared"
    fi
    ;;
plant-*)
    place_kind=${case_name#plant-}
    for place in icon settings-file settings-folder score-folder data-folder score-file; do
        [[ $place_kind == "$place"-* ]] && { plant_case "$place" "${place_kind#"$place"-}"; break; }
    done
    [[ -n ${place:-} && $place_kind == "$place"-* ]] || { echo "unknown case: $case_name" >&2; exit 2; }
    ;;
*) echo "unknown case: $case_name" >&2; exit 2 ;;
esac
echo "PASS ($case_name)"
