#!/usr/bin/env bash
# Kills the game at moments counted from its own progress, then starts it again in the same data folder: an
# answered notice stays answered, the player's device id stays, no file is set aside as damaged, and the game
# plays on without an error. Each kill of kill_moments.play comes as soon as the line that begins a purchase, a
# race or a race's result has been read; it landed inside when the line that ends it had not come.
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

# The kill follows line `at`; the moment it meant ends with line `end`.
moments=("1 2 purchase" "3 5 race" "4 5 race" "5 6 result")
inside=0
for moment in "${moments[@]}"; do
    read -r at end what <<<"$moment"
    folder=$(mktemp -d -p "$data")
    coproc game { exec "$drive" --seed 1 --data-dir "$folder" tests/sturdiness/kill_moments.play 2>/dev/null; }
    pid=$game_PID
    exec {out}<&"${game[0]}"
    for ((line = 1; line <= at; line++)); do
        read -r -t 300 _ <&"$out" || fail "the $what did not come (line $line)"
    done
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    # Whatever the driver wrote before it died is still to be read.
    after=$(cat <&"$out" | wc -l)
    exec {out}<&-
    if ((at + after < end)); then
        inside=$((inside + 1))
    else
        echo "kill_game: the kill in the $what after line $at came after its end" >&2
    fi
    device=$(cat "$folder/device_id")
    "$drive" --data-dir "$folder" tests/sturdiness/restart.play >/dev/null 2>&1 || fail "after the kill in the $what the game did not start again"
    [[ $(cat "$folder/device_id") == "$device" ]] || fail "after the kill in the $what the device id changed"
    ! compgen -G "$folder/*corrupt*" >/dev/null || fail "a file was set aside as damaged: $(ls "$folder")"
    echo "monkey 30" | "$drive" --seed 7 --data-dir "$folder" - >/dev/null 2>&1 || fail "after the kill in the $what the game did not play on"
done
echo "kill_game: the game came back whole after $((1 + ${#moments[@]})) kills; $inside of ${#moments[@]} landed inside a purchase, a race or a result"
