#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Resident memory of the high-score name entry: the real main window under
# Xvfb, a name entered twice as a player enters it, the mappings whose
# resident memory changed with each entry (bench/name_entry_rss.cpp).
#   bench/name_entry_rss.sh [build folder] [entries]   (default build/bench, 2)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
entries=${2:-2}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
bench/build_tree.sh "$build" name_entry_rss
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$build/bin/name_entry_rss" "$entries" 2>/dev/null
