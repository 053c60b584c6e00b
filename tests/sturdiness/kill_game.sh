#!/usr/bin/env bash
# Kills the game at moments that differ from round to round, then starts it again in the same data folder: an
# answered notice stays answered, the player's device id stays, no file is set aside as damaged, and the game
# plays on without an error.
# kill_game.sh DRIVER
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "kill_game: $*" >&2; exit 1; }

# Killed as soon as the driver has seen the first notice answered.
coproc game { exec "$drive" --seed 1 --data-dir "$data" tests/sturdiness/notice_seen.play 2>/dev/null; }
read -r -t 120 _ <&"${game[0]}" || fail "the notice was not answered"
kill -9 "$game_PID"
wait "$game_PID" 2>/dev/null || true
output=$("$drive" --data-dir "$data" tests/sturdiness/restart.play 2>/dev/null) || fail "the game did not start again"
[[ $output != *"EARLY ACCESS"* ]] || fail "the answered notice came again"

device=
for round in 1 2 3 4 5 6; do
    "$drive" --seed "$round" --data-dir "$data" tests/sturdiness/monkey.play >/dev/null 2>&1 &
    pid=$!
    sleep "$(awk -v r="$round" 'BEGIN { printf "%.2f", 1 + r * 0.9 }')"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n $device || ! -s $data/device_id ]] || device=$(cat "$data/device_id")
    [[ -z $device || $(cat "$data/device_id") == "$device" ]] || fail "round $round: the device id changed"
done
[[ -n $device ]] || fail "no device id was kept"

! compgen -G "$data/*corrupt*" >/dev/null || fail "a file was set aside as damaged: $(ls "$data")"
echo "monkey 60" | "$drive" --seed 7 --data-dir "$data" - >/dev/null || fail "the game did not play on after the kills"
echo "kill_game: the game came back whole after 7 kills"
