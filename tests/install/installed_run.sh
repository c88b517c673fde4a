#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# An installed copy as the desktop meets it, under Xvfb: the build given as
# $1 is installed into a temporary prefix, with the table an older install
# kept in its program folder, and started through its launcher. Its main
# window's X11 class is what the installed desktop entry's StartupWMClass
# says; it finds its pictures in the data folder (no message); its first
# table is the older one, carried over into the player's data folder; and
# after the run the install tree is exactly as it was.
set -euo pipefail
source "$(dirname "$0")/launcher_check.sh"
source "$(dirname "$0")/../support/xvfb.sh"
build=${1:?build folder}
for tool in Xvfb xdotool xprop xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
work=$(mktemp -d /tmp/sparkfall-installed-XXXXXX)
prefix=$work/prefix
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
game="" xvfb=""
cleanup() {
    [[ -n $game ]] && { kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; } || true
    [[ -n $xvfb ]] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true
    rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/libexec/sparkfall
# An older install's table: every entry 100 points, one name of its own.
for prefix_name in "" fr re ma; do
    for r in $(seq 1 10); do
        printf '\0\0\0\0\0\0\x59\x40' >"$program/score$prefix_name$r.qvx"
        printf 'Old %s\r\n' "$r" >"$program/scorename$prefix_name$r.qvx"
    done
done
tree() { find "$prefix" -printf '%p %s %m %T@\n' | sort; }
before=$(tree)

start_xvfb "$work/display" -screen 0 1280x1024x24 -nolisten tcp || fail "Xvfb did not start"
xvfb=$XVFB_PID
export DISPLAY=$DISPLAY_NAME
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

"$prefix/bin/sparkfall" --start relaxed >"$work/log" 2>&1 &
game=$!
main=""
for _ in $(seq 300); do
    main=$(xdotool search --onlyvisible --name '^Sparkfall$' 2>/dev/null | head -1 || true)
    [[ -n $main ]] && break
    kill -0 "$game" 2>/dev/null || fail "the installed program ended: $(cat "$work/log")"
    sleep 0.1
done
[[ -n $main ]] || fail "no main window: $(cat "$work/log")"

# The class of WM_CLASS is the entry's StartupWMClass.
wmclass=$(xprop -id "$main" WM_CLASS)
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wmclass")
entry=$prefix/share/applications/org.sparkfall.Sparkfall.desktop
startup=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $class && $class == "$startup" ]] || fail "$wmclass; the entry says StartupWMClass=$startup"
echo "$wmclass, StartupWMClass=$startup"

# The first table after the first frame: the older one, carried over.
user=$XDG_DATA_HOME/sparkfall
for _ in $(seq 300); do
    [[ $(ls "$user" 2>/dev/null | grep -c '\.qvx$') == 80 ]] && break
    sleep 0.1
done
[[ $(ls "$user" 2>/dev/null | grep -c '\.qvx$') == 80 ]] || fail "no table in $user: $(ls -A "$user" 2>&1)"
[[ $(cat "$user/scorenamefr3.qvx") == $'Old 3\r' ]] || fail "the older table was not carried over"
if xdotool search --onlyvisible --name '^(This is uncalled-for!|Glintwick)$' >/dev/null 2>&1; then
    fail "the installed program showed a message: $(cat "$work/log")"
fi

kill -TERM "$game"
wait "$game" || fail "the program did not end cleanly on SIGTERM"
game=""
after=$(tree)
[[ $before == "$after" ]] || fail "the run changed the install tree:"$'\n'"$(diff <(echo "$before") <(echo "$after"))"
echo "installed run: class $class, table in $user, install tree unchanged"
