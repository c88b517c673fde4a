#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# The package groups of scripts/install-deps on this machine: what ./play
# installs holds no test tool and no sound server, and installing it (and
# the test group with it, as ./test does) removes nothing the machine has.
set -euo pipefail
deps="$(dirname "$0")/../../scripts/install-deps"
mapfile -t play < <("$deps" --list play)
mapfile -t tests < <("$deps" --list test)
fail=0

# Packages a player never needs: sound servers (a desktop has its own),
# the X test server and its tools, test frameworks, fuzzing and packaging.
test_only=(pulseaudio pipewire pipewire-pulse wireplumber pulseaudio-utils sox xvfb xauth
           xdotool x11-utils openbox weston imagemagick libgtest-dev libgmock-dev googletest
           libbenchmark-dev clang llvm lintian dbus)
for p in "${play[@]}"; do
  for t in "${test_only[@]}" "${tests[@]}"; do
    if [[ "$p" == "$t" ]]; then
      echo "FAIL: the play group holds the test-only package $p"
      fail=1
    fi
  done
done

# The fonts the package recommends for names in other scripts are the
# player's choice: ./play installs none of them.
for p in "${play[@]}"; do
  if [[ "$p" == fonts-noto* ]]; then
    echo "FAIL: the play group installs the recommended font $p"
    fail=1
  fi
done

if ! command -v apt-get >/dev/null; then
  echo "SKIP: no apt-get here"
  exit "$fail"
fi
# A dry run: "Remv" lines would be packages taken away; with --no-remove
# apt-get refuses (and fails) instead of removing.
simulate() {
  local what=$1
  shift
  local out
  if ! out=$(apt-get install -s -qq --no-install-recommends --no-remove "$@" 2>&1); then
    echo "FAIL: installing the $what group is refused without removing packages:"
    echo "$out" | tail -5
    fail=1
  elif grep -q '^Remv ' <<<"$out"; then
    echo "FAIL: installing the $what group removes:"
    grep '^Remv ' <<<"$out"
    fail=1
  fi
}
simulate play "${play[@]}"
simulate "play and test" "${play[@]}" "${tests[@]}"
[[ $fail -eq 0 ]] && echo "ok: ${#play[@]} play packages, ${#tests[@]} test packages, nothing removed"
exit "$fail"
