#!/usr/bin/env bash
# Installs the build given as $1 into a temporary prefix, then checks the
# program folder, the launcher, the desktop entry, the icons and the metainfo.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
source "$(dirname "$0")/launcher_check.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/lib/sparkfall
[[ -x $program/sparkfall ]] || fail "no program in $program"
for f in images/Board.bmp images/gemsheet1024x512.bmp images/Target.bmp sounds/select.wav \
         sounds/gameoverlevel.wav; do
    [[ -s $program/$f ]] || fail "missing $f beside the program"
done
ls "$program"/music/*.wav >/dev/null 2>&1 || fail "no music beside the program"
[[ -s $program/sparkfall-media.so ]] || fail "no media module beside the program"

launcher=$prefix/bin/sparkfall
[[ -x $launcher ]] || fail "no launcher on the PATH"
expect_launcher_reaches_program "$launcher" launcher installed

desktop=$prefix/share/applications/org.sparkfall.Sparkfall.desktop
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
grep -q '^Categories=Game;LogicGame;$' "$desktop" || fail "desktop entry categories"
for size in 16 32 48 128; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.sparkfall.Sparkfall.png
    [[ $(identify -format '%wx%h' "$icon") == "${size}x${size}" ]] || fail "icon $size"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.sparkfall.Sparkfall.metainfo.xml" ||
    fail "metainfo does not validate"
echo "desktop install complete in $prefix"
