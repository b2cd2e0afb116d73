#!/usr/bin/env bash
# The odds tool's answers that depend on exact arithmetic over weights beyond
# 2^31 and on the deal of a 64-bit seed: the strategy table, the exact odds
# of each way of playing, advice for a table of hands (among them the hands
# for which a 32-bit long once turned "keep the bet" into "raise") and a
# seeded simulation. Printed, or with a fixture compared byte for byte: the
# fixture was made on amd64, and CI compares the i386 and s390x builds with
# it (.ci/arch).
# Usage: tests/arch_odds.sh DRUVELO_ODDS [EXPECTED]
set -euo pipefail
tool=${1:?usage: arch_odds.sh DRUVELO_ODDS [EXPECTED]}
expected=${2:-}

answers() {
  local line
  while read -r line; do
    [ -n "$line" ] || continue
    echo "\$ druvelo-odds $line"
    # shellcheck disable=SC2086 # the arguments are words
    "$tool" $line
  done <<'COMMANDS'
hands
strategy
strategy --text
exact --strategy stand
exact --strategy dealer
exact --strategy best
advise 1h 1s 3d 4c 6h
advise 1h 1s 3d 4c 6h --gave --got
advise 1h 1s 3d 4c 6h --gave 3d 4c 6h --got 1d 1c 2s
advise 2d 1c 2c 4d 2s
advise 2d 1c 2c 4d 2s --gave 1c 4d --got 6s 6h
advise 1d 2c 3h 4s 5d
advise 1d 2c 3h 4s 6d --gave 1d --got 5c
advise 1d 2c 3h 4s 6d --bet 5
advise 3d 3c 5h 5s 5d --gave --got --bet 5
advise 1d 1c 2h 2s 3d --gave 3d --got 4h
advise 6d 6c 6h 6s 1d
advise 3d 3c 5h 5s 5d --gave --got
advise 1d 6c 2h 3s 4d --gave 6c 1d --got 5s 6h
simulate --turns 2000 --seed 18446744073709551557 --strategy best --raise
simulate --turns 2000 --seed 4294967311 --strategy dealer
COMMANDS
}

if [ -z "$expected" ]; then
  answers
  exit 0
fi
if ! diff -u "$expected" <(answers) >&2; then
  echo "arch_odds.sh: druvelo-odds answers otherwise than $expected" >&2
  exit 1
fi
echo "arch_odds.sh: druvelo-odds answers as $expected"
