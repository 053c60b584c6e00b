#!/usr/bin/env bash
# Runs of the driver on one data folder, one after another: each starts where the last one's clock stopped, so
# that the server never sees its clock go back, and no earlier than the real time once something else has written
# to the folder (the game on the real clock).
# later_runs.sh DRIVER
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "later_runs: $*" >&2; exit 1; }
run() { "$drive" --no-tutorial --seed 1 --data-dir "$data" "tests/play/days/$1.play" >/dev/null || fail "$1 did not play"; }
clock() { cat "$data/drive-clock"; }

run first_day
first=$(clock)
run next_run
second=$(clock)
# A day and the run's own few seconds later.
((second > first + 86400 * 10000000 && second < first + 86700 * 10000000)) ||
    fail "the next run's clock went from $first to $second"

touch "$data/preferences"
real=$(((($(date +%s) * 10000000)) + 621355968000000000))
"$drive" --no-tutorial --data-dir "$data" tests/sturdiness/restart.play >/dev/null || fail "the run after the game did not play"
((second < real && $(clock) >= real)) || fail "after the game on the real clock, the driver's clock stood at $(clock)"
