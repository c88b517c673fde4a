#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Start-up and memory of the game in English and in Japanese: the launch
# times of bench/launch_time.sh and the peak RSS of bench/idle_cpu.sh's idle
# reading, once under each language as a desktop sets it (LANGUAGE and LANG,
# LC_ALL and LC_MESSAGES unset), the languages taking turns for ROUNDS
# rounds (default 2).
#   bench/language_cost.sh [build folder] [launches]
# (default build/bench, a Release build; 15 launches of each program in
# each round). A locale the system lacks is compiled into <build>/locales
# with localedef (Debian's "locales" holds the definitions) and LOCPATH
# points there for both languages alike. Prints each round's lines with the
# language before them, and which catalogs the program folder holds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
launches=${2:-15}
rounds=${ROUNDS:-2}
bench/build_tree.sh "$build" idle_game bare_window sound_server

languages=("en en_US.UTF-8" "ja ja_JP.UTF-8")
# A locale loads when "locale charmap" under it answers UTF-8.
loads() { [[ $(LC_ALL=$1 locale charmap 2>/dev/null) == UTF-8 ]]; }
missing=0
for l in "${languages[@]}"; do loads "${l#* }" || missing=1; done
if ((missing)); then
    mkdir -p "$build/locales"
    for l in "${languages[@]}"; do
        locale=${l#* }
        [[ -d $build/locales/$locale ]] && continue
        # -c: the definitions' own warnings do not stop the compilation.
        localedef -c -i "${locale%%.*}" -f UTF-8 "$build/locales/$locale" >/dev/null 2>&1 ||
            [[ -d $build/locales/$locale ]] ||
            { echo "cannot compile $locale: localedef and Debian's locales are needed" >&2; exit 1; }
    done
    export LOCPATH=$(realpath "$build/locales")
fi

catalogs=$(cd "$build/bin" && ls translations/*.qm 2>/dev/null | tr '\n' ' ' || true)
echo "catalogs in the program folder: ${catalogs:-none}"
for round in $(seq "$rounds"); do
    for l in "${languages[@]}"; do
        language=${l%% *} locale=${l#* }
        run() { env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG="$locale" "$@"; }
        run bench/launch_time.sh "$build" "$launches" | sed "s/^/round $round $language: /"
        run bench/idle_cpu.sh "$build" idle | grep 'peak RSS' | sed "s/^/round $round $language: /"
    done
done
