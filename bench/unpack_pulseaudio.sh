#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Makes a PulseAudio server runnable without installing it: downloads
# Debian's pulseaudio package (the version of the installed libpulse0, which
# it must match) and whatever it depends on that this machine lacks into
# <build folder>/pulseaudio/debs, unpacks them with dpkg-deb -x into
# <build folder>/pulseaudio/root and writes <build folder>/pulseaudio/server.paths,
# which tests/support/PrivateSoundServer.h reads to start it as a private
# server. Nothing is installed or removed; a machine whose PipeWire provides
# the PulseAudio service keeps it.
#   bench/unpack_pulseaudio.sh <build folder>
# Exit 0 when the server is ready (or pulseaudio is installed, and nothing is
# needed); 1 with the reason on stderr when it cannot be had, for example
# with no network or no package list.
set -euo pipefail
build=${1:?build folder}
mkdir -p "$build"
cache=$(cd "$build" && pwd)/pulseaudio
paths=$cache/server.paths

if command -v pulseaudio >/dev/null; then
    echo "pulseaudio is installed ($(command -v pulseaudio)); nothing to unpack" >&2
    exit 0
fi
fail() {
    echo "PulseAudio cannot be unpacked: $*" >&2
    exit 1
}
# The machine's own architecture's package: with another architecture added
# (scripts/cross-build-arm64) a library can be installed twice, and dpkg-query
# on the bare name prints both. A package for all architectures has no
# qualified name.
native=$(dpkg --print-architecture)
query() { dpkg-query -W -f="$2" "$1:$native" 2>/dev/null || dpkg-query -W -f="$2" "$1" 2>/dev/null; }
status() { query "$1" '${Status}' || true; }
installed() { [[ $(status "$1") == "install ok installed" ]]; }

installed libpulse0 || fail "libpulse0 (the client library the server shares) is not installed"
version=$(query libpulse0 '${Version}')
if [[ -f $paths ]] && grep -qxF "version=$version" "$paths" &&
    [[ -x $(sed -n 's/^binary=//p' "$paths") ]]; then
    exit 0 # unpacked already, for this libpulse0
fi

if ! apt-cache show "pulseaudio=$version" >/dev/null 2>&1; then
    # No package list yet (a fresh machine): read it once.
    [[ $(id -u) -eq 0 ]] && apt-get update -qq >/dev/null 2>&1 || true
    apt-cache show "pulseaudio=$version" >/dev/null 2>&1 ||
        fail "the package list has no pulseaudio $version (the version of libpulse0)"
fi

# The packages to fetch: pulseaudio at that version, and every dependency
# that no installed package meets, and theirs. Of alternatives (a | b) the
# first is taken when none is installed. Versions are not compared: a
# dependency installed at another version is used as it is.
depends() {
    apt-cache show --no-all-versions "$1" 2>/dev/null |
        sed -n 's/^Depends: //p' | head -1 | tr ',' '\n' |
        sed 's/([^)]*)//g; s/:any//g; s/[[:space:]]//g' | grep -v '^$' || true
}
declare -A wanted=()
queue=(pulseaudio)
while ((${#queue[@]})); do
    p=${queue[0]}
    queue=("${queue[@]:1}")
    [[ -n ${wanted[$p]:-} ]] && continue
    wanted[$p]=1
    while read -r group; do
        met="" first=""
        IFS='|' read -ra alternatives <<<"$group"
        for a in "${alternatives[@]}"; do
            [[ -z $first ]] && first=$a
            installed "$a" && met=1
        done
        [[ -z $met && -z ${wanted[$first]:-} ]] && queue+=("$first")
    done < <(depends "$p")
done

debs=$cache/debs
rm -rf "$debs" "$cache/root" "$paths"
mkdir -p "$debs" "$cache/root"
log=$cache/download.log
names=()
for p in "${!wanted[@]}"; do
    if [[ $p == pulseaudio ]]; then names+=("pulseaudio=$version"); else names+=("$p"); fi
done
# apt-get download writes into the current folder; as root it warns that
# its _apt user cannot write there, which is harmless.
if ! (cd "$debs" && apt-get download "${names[@]}") >"$log" 2>&1; then
    fail "apt-get download ${names[*]} failed (no network?); see $log"
fi
for deb in "$debs"/*.deb; do
    dpkg-deb -x "$deb" "$cache/root" || fail "dpkg-deb -x $deb failed"
done

root=$cache/root
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
binary=$root/usr/bin/pulseaudio
modules=$(find "$root/usr/lib" -maxdepth 2 -type d -path '*/pulse-*/modules' | head -1)
[[ -x $binary && -n $modules ]] || fail "the unpacked package has no pulseaudio binary or modules"
# The server's own core library, the libraries of unpacked dependencies, and
# the modules' helper libraries (libprotocol-native.so and the like), which
# sit beside the modules.
libraries=$root/usr/lib/$multiarch/pulseaudio:$root/usr/lib/$multiarch:$root/lib/$multiarch:$modules
{
    echo "version=$version"
    echo "binary=$binary"
    echo "modules=$modules"
    echo "libraries=$libraries"
    echo "config=$root/etc/pulse/daemon.conf"
} >"$paths.new"
mv "$paths.new" "$paths"
echo "PulseAudio $version unpacked in $root (fetched: ${names[*]})" >&2
