#!/usr/bin/env bash
# Damages each of the player's files in turn, each in six ways (cut in half, emptied, random bytes, JSON of
# another shape, grown to 3 GB, a folder in its place), and starts the game on it. The game must start, or stop
# with one line that names what is wrong; it never hangs, crashes, or loses another file or the player's id.
# damaged_files.sh DRIVER [FILE...]: all the files that a first start and a sign-in leave, unless some are named.
set -uo pipefail
drive=$1
shift
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "damaged_files: $*" >&2; exit 1; }
start() { timeout 300 "$drive" --no-tutorial --seed 1 --allow-errors --data-dir "$1" "$2"; }

base=$root/base
start "$base" tests/play/sign_in.play >/dev/null 2>&1 || fail "the first start did not play"
echo '{"logs": false}' >"$base/app_settings"
files=("$@")
((${#files[@]})) || mapfile -t files < <(find "$base" -maxdepth 1 -type f ! -name '*.tmp' -printf '%P\n' | sort)
id=$(cat "$base/device_id")
faults=0
for file in "${files[@]}"; do
    for damage in cut empty random shape huge folder; do
        folder=$root/$file.$damage
        cp -a "$base" "$folder"
        path=$folder/$file
        case $damage in
            cut) truncate -s $(($(stat -c %s "$path") / 2)) "$path" ;;
            empty) : >"$path" ;;
            random) head -c 4096 /dev/urandom >"$path" ;;
            shape) echo '[1, "x", {"a": null}, 1e999]' >"$path" ;;
            huge) truncate -s 3G "$path" ;;  # sparse: takes no room on the disk
            folder) rm -f "$path" && mkdir -p "$path/inside" ;;
        esac
        start "$folder" tests/sturdiness/restart.play >"$folder.out" 2>"$folder.err"
        code=$?
        said=$(grep -m1 '^\[error\]\|^\[warning\]' "$folder.err")
        outcome="started${said:+, saying $said}"
        if ((code == 1)) && ! grep -q '"labels"' "$folder.out"; then
            outcome="stopped: $(tail -1 "$folder.err")"
        elif ((code != 0)); then
            outcome="FAULT: exit $code$( ((code == 124)) && echo ' (hung)'): $(tail -1 "$folder.err")"
        fi
        for other in $(find "$base" -maxdepth 1 -type f ! -name '*.tmp' -printf '%P\n'); do
            [[ $other == "$file" || -e $folder/$other ]] || outcome="FAULT: $other was lost; $outcome"
        done
        [[ $file == device_id || $file == preferences || $(cat "$folder/device_id") == "$id" ]] ||
            outcome="FAULT: the player's device id changed; $outcome"
        [[ $outcome == FAULT* ]] && faults=$((faults + 1))
        printf '%-26s %-7s %s\n' "$file" "$damage" "${outcome:0:200}"
        rm -rf "$folder"
    done
done
((faults == 0)) || fail "$faults damaged files were not handled"
