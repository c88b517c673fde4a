#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian source package and the binary packages from a copy of
# the sources at $1, in the folder given as $2, as a distribution's builder
# would (dpkg-buildpackage -us -uc, with nocheck: the build's own tests are
# the rest of this suite), then checks them:
#  - the build dependencies debian/control declares are installed
#    (dpkg-checkbuilddeps), and the package build uses dpkg-buildflags
#    alone: -O2 and the fortify flag in every compile of the program;
#  - sparkfall holds the program and its module, the launcher, the menu
#    entry, icons, metainfo and manual page; sparkfall-data every picture,
#    sound and track; a package of debug symbols comes with them;
#  - lintian --pedantic on the .changes reports no error, warning or
#    pedantic tag;
#  - both unpacked into one temporary root, the launcher reaches the
#    packaged program, which without a display says so.
# Nothing is installed on this machine.
set -euo pipefail
source_root=$(cd "${1:?source folder}" && pwd)
out=${2:?build folder}
for tool in dpkg-buildpackage dh lintian git; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/launcher_check.sh"
(cd "$source_root" && dpkg-checkbuilddeps -Pnocheck) || fail "build dependencies missing"
rm -rf "$out"
mkdir -p "$out/sparkfall"
# The sources as git knows them (tracked and new, not ignored): no build
# folder comes along.
(cd "$source_root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [[ -e $f ]] && printf '%s\0' "$f"; done |
    tar --null -T - -cf -) | tar -xf - -C "$out/sparkfall"

# ---- the build ------------------------------------------------------------------------
jobs=$(nproc)
(cd "$out/sparkfall" && DEB_BUILD_OPTIONS="nocheck parallel=$((jobs < 4 ? jobs : 4))" \
    dpkg-buildpackage -us -uc -Pnocheck) >"$out/build.log" 2>&1 ||
    { tail -60 "$out/build.log"; fail "dpkg-buildpackage (log: $out/build.log)"; }
version=$(cd "$out/sparkfall" && dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
changes=$out/sparkfall_${version}_${arch}.changes
[[ -f $changes ]] || fail "no $(basename "$changes")"
for f in sparkfall_${version}.dsc sparkfall_${version}.tar.xz sparkfall_${version}_${arch}.deb \
         sparkfall-data_${version}_all.deb sparkfall-dbgsym_${version}_${arch}.deb; do
    grep -q " $f\$" "$changes" || fail "$(basename "$changes") lists no $f"
done
echo "made: $(sed -n '/^Files:/,$p' "$changes" | awk 'NF == 5 {print $5}' | tr '\n' ' ')"
# Debian's flags alone: no flag of the project's own Release build.
compiles=$(grep -E ' -c [^ ]*/(app|core|mechanics|render)/[^ ]*\.cpp$' "$out/build.log" || true)
[[ -n $compiles ]] || fail "no compile of the program in the build log"
for flag in -O2 -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
    missing=$(grep -v -c -F -- " $flag " <<<"$compiles" || true)
    [[ $missing == 0 ]] || fail "$missing compiles without $flag"
done
others=$(grep -c -E -- ' -O[013s] | -fcf-protection' <<<"$compiles" || true)
[[ $others == 0 ]] || fail "$others compiles with flags of the project's own build types"
echo "every compile of the program: dpkg-buildflags' -O2, fortify and stack protector"

# ---- the binary packages --------------------------------------------------------------
deb=$out/sparkfall_${version}_${arch}.deb
data=$out/sparkfall-data_${version}_all.deb
field() { dpkg-deb --field "$1" "$2"; }
[[ $(field "$deb" Architecture) == "$arch" && $(field "$data" Architecture) == all ]] ||
    fail "architectures: $(field "$deb" Architecture), $(field "$data" Architecture)"
depends=$(field "$deb" Depends)
for lib in "sparkfall-data (= $version)" libqt6widgets6 libsdl2-mixer-2.0-0 libgstreamer1.0-0 \
           gstreamer1.0-plugins-good; do
    [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
echo "Depends: $depends"
contents() { dpkg-deb --contents "$1" | awk '{print $1, $NF}'; }
expect() { # <package> <path> [mode]
    local line
    line=$(contents "$1" | grep -E " \./${2#/}\$") || fail "no $2 in $(basename "$1")"
    [[ -z ${3:-} || $line == "$3"* ]] || fail "$2 is ${line%% *}, expected $3"
}
expect "$deb" /usr/libexec/sparkfall/sparkfall -rwxr-xr-x
expect "$deb" /usr/libexec/sparkfall/sparkfall-media.so -rw-r--r--
expect "$deb" /usr/games/sparkfall -rwxr-xr-x
expect "$deb" /usr/share/applications/org.sparkfall.Sparkfall.desktop
expect "$deb" /usr/share/metainfo/org.sparkfall.Sparkfall.metainfo.xml
expect "$deb" /usr/share/icons/hicolor/48x48/apps/org.sparkfall.Sparkfall.png
expect "$deb" /usr/share/man/man6/sparkfall.6.gz
expect "$data" /usr/share/sparkfall/images/gemsheet1024x512.bmp -rw-r--r--
expect "$data" /usr/share/sparkfall/sounds/select.wav
expect "$data" /usr/share/sparkfall/music/CrystalDrift.ogg
for language in de fr es it pt_BR pl ja zh_CN; do
    expect "$data" /usr/share/sparkfall/translations/sparkfall_$language.qm -rw-r--r--
done
[[ -z $(contents "$data" | grep en_XA || true) ]] || fail "the made-up language en_XA is packaged"
for package in "$deb" "$data"; do
    expect "$package" /usr/share/doc/$(field "$package" Package)/copyright
done
[[ -z $(contents "$deb" | grep ' \./usr/share/sparkfall/.' || true) ]] ||
    fail "pictures, sounds or music in $(basename "$deb")"
[[ -z $(contents "$data" | grep -E ' \./usr/(games|libexec)/.' || true) ]] ||
    fail "programs in $(basename "$data")"

# ---- lintian ------------------------------------------------------------------------------
lintian --pedantic -I --tag-display-limit 0 "$changes" >"$out/lintian.log" 2>&1 || true
cat "$out/lintian.log"
if grep -qE '^(E|W|P): ' "$out/lintian.log"; then fail "lintian: errors, warnings or pedantic tags"; fi
echo "lintian --pedantic -I: no E:, W: or P:"

# ---- unpacked into a temporary root ------------------------------------------------------
root=$out/root
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$data" "$root"
expect_launcher_reaches_program "$root/usr/games/sparkfall" "unpacked launcher" packaged
echo "packages complete: $(basename "$deb") $(basename "$data")"
