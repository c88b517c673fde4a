#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# The real program's language from the desktop's, in a copy of the program
# folder under Xvfb. Catalogs that cannot be read (random bytes, a truncated
# one) leave it in English: --help prints exactly the C locale's text, and
# the start window comes up with its English title and no message box. The
# made-up language en_XA, whose catalog the build makes, is chosen by
# LANGUAGE alone and changes both, so the English above was the fallback.
#   languages_run.sh <program>
set -euo pipefail
source "$(dirname "$0")/../support/xvfb.sh"
program=$1
unset QT_QPA_PLATFORM # a real display here
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
game=""
xvfb=""
trap 'kill $game $xvfb 2>/dev/null; wait $game $xvfb 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/log ]] && cat "$work/log" >&2
    exit 1
}

copy=$work/program
cp -r "$(dirname "$program")" "$copy"
catalogs=$copy/translations
[[ -s $catalogs/sparkfall_en_XA.qm ]] || fail "no en_XA catalog beside $program"
head -c 4096 /dev/urandom >"$catalogs/sparkfall_de.qm"
size=$(stat -c %s "$catalogs/sparkfall_en_XA.qm")
head -c $((size / 2)) "$catalogs/sparkfall_en_XA.qm" >"$catalogs/sparkfall_fr.qm"
: >"$catalogs/sparkfall_ja.qm"
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
broken=(LANGUAGE=de:fr:ja LANG=de_DE.UTF-8 LC_MESSAGES=fr_FR.UTF-8)

env -u DISPLAY LANG=C LC_ALL=C "$copy/sparkfall" --help >"$work/help.C"
env -u DISPLAY "${broken[@]}" "$copy/sparkfall" --help >"$work/help.broken" 2>"$work/log" ||
    fail "--help failed under broken catalogs"
cmp -s "$work/help.C" "$work/help.broken" || fail "--help is not the English text under broken catalogs"
[[ ! -s $work/log ]] || fail "--help said something on the error output"
env -u DISPLAY LANGUAGE=en_XA "$copy/sparkfall" --help >"$work/help.XA"
! cmp -s "$work/help.C" "$work/help.XA" || fail "LANGUAGE=en_XA left --help in English"
[[ $(head -c 7 "$work/help.XA") != "usage: " ]] || fail "en_XA --help begins in English"

start_xvfb "$work/display" -screen 0 1280x1024x24 -nolisten tcp || fail "Xvfb did not start"
xvfb=$XVFB_PID
export DISPLAY=$DISPLAY_NAME

# The names of the visible top-level windows with a name.
window_names() {
    xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r id; do
        xdotool getwindowname "$id" 2>/dev/null || true
    done | sort -u
}
# start <environment...>: the program, started; its start window's id.
start() {
    env "$@" "$copy/sparkfall" >"$work/log" 2>&1 &
    game=$!
}
stop() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=""
}

start "${broken[@]}"
welcome=$(find_window "^Vintro Games Presents\.\.\.$") || fail "no English start window under broken catalogs"
names=$(window_names)
[[ $names == "Vintro Games Presents..." ]] || fail "windows beside the start window: $names"
stop

start LANGUAGE=en_XA LANG=C
find_window "." >/dev/null || fail "no window under en_XA"
for _ in $(seq 50); do names=$(window_names); [[ -n $names ]] && break; sleep 0.1; done
[[ -n $names && $names != *"Vintro Games Presents..."* ]] ||
    fail "the start window is English under en_XA: $names"
stop
echo "ok: broken catalogs give English without a word; en_XA is chosen by LANGUAGE"
