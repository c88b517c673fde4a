#!/usr/bin/env bash
# Makes the Debian package of the build given as $1 in a temporary folder,
# then inspects it (dpkg-deb --info and --contents), checks it with lintian
# --pedantic (no error and no warning allowed) and unpacks it into a
# temporary root, where its launcher must reach the packaged program: without
# a display the program says so and ends with status 1. Nothing is installed
# on this machine.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d /tmp/sparkfall-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/launcher_check.sh"

# ---- make it ---------------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
deb=$work/out/sparkfall_${version}_${arch}.deb
[[ -f $deb ]] || fail "no $(basename "$deb"); made: $(ls "$work/out")"
echo "made $(basename "$deb")"

# ---- its control fields ------------------------------------------------------------
info=$(dpkg-deb --info "$deb")
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == sparkfall ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
depends=$(field Depends)
# The shared libraries the program links, as dpkg-shlibdeps names them.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-mixer-2.0-0 libgstreamer1.0-0 libc6 \
           libstdc++6 gstreamer1.0-plugins-good; do
    [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
[[ $depends =~ libqt6core6[^,]*\(\>=\ [0-9] ]] || fail "Depends has no version for Qt: $depends"
echo "Depends: $depends"
# Fonts for names in Chinese, Japanese, Korean and with emoji.
recommends=$(field Recommends)
for font in fonts-noto-cjk fonts-noto-color-emoji; do
    [[ $recommends == *"$font"* ]] || fail "Recommends lacks $font: $recommends"
done
# The modules are the program's own: no ldconfig, so no maintainer scripts.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
[[ $control != *postinst* && $control != *postrm* && $control != *triggers* ]] ||
    fail "maintainer scripts or triggers: $control"

# ---- its files ------------------------------------------------------------------------
contents=$(dpkg-deb --contents "$deb")
expect_file() { # <path> [mode prefix]
    local line
    line=$(grep -E " \./${1#/}\$" <<<"$contents") || fail "no $1 in the package"
    [[ -z ${2:-} || $line == "$2"* ]] || fail "$1 is ${line%% *}, expected $2"
}
expect_file /usr/libexec/sparkfall/sparkfall -rwxr-xr-x
expect_file /usr/libexec/sparkfall/sparkfall-media.so -rw-r--r--
expect_file /usr/games/sparkfall -rwxr-xr-x
expect_file /usr/share/sparkfall/images/gemsheet1024x512.bmp -rw-r--r--
expect_file /usr/share/sparkfall/sounds/select.wav
expect_file /usr/share/applications/org.sparkfall.Sparkfall.desktop
expect_file /usr/share/metainfo/org.sparkfall.Sparkfall.metainfo.xml
expect_file /usr/share/icons/hicolor/48x48/apps/org.sparkfall.Sparkfall.png
expect_file /usr/share/doc/sparkfall/copyright
expect_file /usr/share/doc/sparkfall/changelog.gz
expect_file /usr/share/man/man6/sparkfall.6.gz
grep -qE ' \./usr/share/sparkfall/music/[^/]+\.ogg$' <<<"$contents" || fail "no music"
outside=$(awk '{print $NF}' <<<"$contents" | grep -vE '^\./(usr/?|usr/(games|libexec|share)(/.*)?)$' || true)
[[ -z $outside ]] || fail "files outside /usr/games, /usr/libexec and /usr/share: $outside"
# Nothing architecture-independent beside the program.
besides=$(awk '{print $NF}' <<<"$contents" | grep -E '^\./usr/libexec/sparkfall/.' |
          grep -vE '/sparkfall$|/sparkfall-[a-z]+\.so$' || true)
[[ -z $besides ]] || fail "more than the program and its modules in /usr/libexec/sparkfall: $besides"
owners=$(awk '{print $2}' <<<"$contents" | sort -u)
[[ $owners == root/root ]] || fail "files not owned by root: $owners"

# ---- lintian ------------------------------------------------------------------------------
lintian --pedantic --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -qE '^(E|W): ' "$work/lintian.log"; then fail "lintian reports errors or warnings"; fi
echo "lintian --pedantic: no errors, no warnings"

# ---- unpacked into a temporary root --------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
expect_launcher_reaches_program "$root/usr/games/sparkfall" "unpacked launcher" packaged
grep -qx 'Exec=sparkfall' "$root/usr/share/applications/org.sparkfall.Sparkfall.desktop" ||
    fail "the packaged desktop entry does not start sparkfall from the PATH"
echo "package complete: $(basename "$deb")"
