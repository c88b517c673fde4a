#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# The same seed and the same bot give the same games: two soaks with one seed
# (and different cosmetic streams, which must not change play) report the
# same replay digest; another seed reports another.
#   same-seed.sh <sparkfall_soak> <minutes>
set -euo pipefail
soak=$1
minutes=${2:-5}
digest() { "$soak" --minutes "$minutes" "$@" | sed -n 's/^replay digest \([0-9a-f]*\) over \([0-9]*\).*/\1 \2/p'; }
a=$(digest --seed 3)
b=$(digest --seed 3 --cosmetic-seed 99)
c=$(digest --seed 4)
echo "seed 3: $a; seed 3, other cosmetic stream: $b; seed 4: $c"
[[ -n $a && ${a#* } -gt 5 ]] || { echo "no digest, or too few boards"; exit 1; }
[[ $a == "$b" ]] || { echo "the same seed gave different games"; exit 1; }
[[ ${a% *} != "${c% *}" ]] || { echo "two seeds gave the same games"; exit 1; }
