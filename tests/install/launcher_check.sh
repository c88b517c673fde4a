# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Sourced by the packaging checks: how a check fails, and whether a launcher
# reaches the program it came with.

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect_launcher_reaches_program <launcher> <what the launcher is> <what the
# program is>: without a display the program says so and ends with status 1,
# which is enough to show that the launcher found it. Prints what it said.
expect_launcher_reaches_program() {
    local launcher=$1 said status
    set +e
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$launcher" 2>&1)
    status=$?
    set -e
    [[ $status == 1 && $said == *"graphical display"* ]] ||
        fail "$2 did not start the $3 program (status $status: $said)"
    echo "$2: $said (status $status)"
}
