#!/usr/bin/env bash
# What the game's packages save as the game quits reaches the disk: the garage's mark, seen in one process, is
# found seen by the next (the driver's own relaunch keeps the preferences in memory, so it cannot tell).
# kept_at_quit.sh DRIVER
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$drive" --no-tutorial --seed 1 --data-dir "$data" tests/play/quit/garage_seen.play >/dev/null ||
    { echo "kept_at_quit: the script did not play" >&2; exit 1; }
grep -q '^s GAME_REMARKS {"Garage":' "$data/preferences" ||
    { echo "kept_at_quit: the garage's mark seen was not saved at the quit" >&2; exit 1; }
