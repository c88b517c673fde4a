#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Every file of the sources at $1 says under which licence it is and whose
# it is: an SPDX-License-Identifier line and an SPDX-FileCopyrightText line
# in the file, or in <file>.license beside it where the file cannot hold a
# comment (pictures, the Debian changelog). reuse lint checks that, and that
# the text of every licence named is in LICENSES/. It reads git's ignore
# rules to leave the build folders out, so it runs in a git checkout only.
set -euo pipefail
command -v reuse >/dev/null || { echo "SKIP: reuse is not installed"; exit 77; }
cd "${1:?source folder}"
git rev-parse --git-dir >/dev/null 2>&1 || { echo "SKIP: not a git checkout"; exit 77; }
reuse lint
