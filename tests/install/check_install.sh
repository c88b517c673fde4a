#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Installs the build given as $1 into a temporary prefix, then checks the
# program folder, the data folder, the launcher, the desktop entry (whose
# Exec names the launcher by its full path, this prefix not being /usr), the
# icons and the metainfo; the entry and the metainfo in every shipped
# language.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
source "$(dirname "$0")/launcher_check.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/libexec/sparkfall
data=$prefix/share/sparkfall
[[ -x $program/sparkfall ]] || fail "no program in $program"
for f in images/Board.bmp images/gemsheet1024x512.bmp images/Target.bmp sounds/select.wav \
         sounds/gameoverlevel.wav; do
    [[ -s $data/$f ]] || fail "missing $f in $data"
done
ls "$data"/music/*.ogg >/dev/null 2>&1 || fail "no music in $data"
for language in de fr es it pt_BR pl ja zh_CN; do
    [[ -s $data/translations/sparkfall_$language.qm ]] || fail "no $language catalog in $data"
done
[[ ! -e $data/translations/sparkfall_en_XA.qm ]] || fail "the made-up language en_XA is installed"
[[ -s $program/sparkfall-media.so ]] || fail "no media module beside the program"
extra=$(find "$program" -mindepth 1 ! -name sparkfall ! -name 'sparkfall-*.so')
[[ -z $extra ]] || fail "more than the program and its modules in $program: $extra"
[[ -z $(find "$prefix" -name portable) ]] || fail "the install is marked portable"

launcher=$prefix/bin/sparkfall
[[ -x $launcher ]] || fail "no launcher on the PATH"
expect_launcher_reaches_program "$launcher" launcher installed

desktop=$prefix/share/applications/org.sparkfall.Sparkfall.desktop
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
grep -q '^Categories=Game;LogicGame;$' "$desktop" || fail "desktop entry categories"
grep -qx "Exec=\"$launcher\"" "$desktop" || fail "Exec does not name $launcher: $(grep Exec "$desktop")"
grep -qx 'StartupWMClass=Sparkfall' "$desktop" || fail "no StartupWMClass"
for size in 16 32 48 128; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.sparkfall.Sparkfall.png
    [[ $(identify -format '%wx%h' "$icon") == "${size}x${size}" ]] || fail "icon $size"
done

# The metainfo: both validators, appstreamcli at its strictest. Its one
# pedantic note is the capital letter of the component id, which is the
# desktop entry's name and the Wayland app id, and stays.
metainfo=$prefix/share/metainfo/org.sparkfall.Sparkfall.metainfo.xml
said=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "metainfo: $said"
notes=$(grep -E '^[EWIP]: ' <<<"$said" | grep -v 'cid-contains-uppercase-letter' || true)
[[ -z $notes ]] || fail "appstreamcli has more to say: $notes"
appstream-util validate-relax --nonet "$metainfo" || fail "appstream-util validate-relax"
# Every shipped language in both: the name kept, the rest translated.
said=$(python3 -B "$(dirname "$0")/desktop_languages.py" "$desktop" "$metainfo") ||
    fail "languages of the desktop entry or the metainfo: $said"
for tag in '<provides>' '<binary>sparkfall</binary>' '<launchable type="desktop-id">' \
           '<keyword>' '<content_attribute id=' '<release version=' '<description>'; do
    grep -qF "$tag" "$metainfo" || fail "metainfo lacks $tag"
done
echo "desktop install complete in $prefix"
