#!/usr/bin/env bash
# Kills the game at moments that differ from round to round, then starts it again in the same data folder: the
# player's device id stays, no file is set aside as damaged, an answered notice stays answered, and the game
# plays on without an error.
# kill_game.sh DRIVER
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "kill_game: $*" >&2; exit 1; }

# The notices are answered, and the game is killed as soon as the menu stands.
coproc game { exec "$drive" --seed 1 --data-dir "$data" tests/sturdiness/notice_seen.play 2>/dev/null; }
read -r -t 120 _ <&"${game[0]}" || fail "the menu did not come"
kill -9 "$game_PID"
wait "$game_PID" 2>/dev/null || true
[[ -s $data/device_id ]] || fail "the device id was not kept"
device=$(cat "$data/device_id")

for round in 1 2 3 4 5 6; do
    "$drive" --seed "$round" --data-dir "$data" tests/sturdiness/monkey.play >/dev/null 2>&1 &
    pid=$!
    sleep "$(awk -v r="$round" 'BEGIN { printf "%.2f", 0.4 + r * 0.9 }')"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ $(cat "$data/device_id") == "$device" ]] || fail "round $round: the device id changed"
done

compgen -G "$data/*corrupt*" >/dev/null && fail "a file was set aside as damaged: $(ls "$data")"
output=$("$drive" --seed 7 --data-dir "$data" tests/sturdiness/restart.play) || fail "the game did not play on after the kills"
[[ $output != *"EARLY ACCESS"* && $output != *"TERMS OF USE"* ]] || fail "an answered notice came again"
echo "kill_game: the game came back whole after 7 kills"
