#!/usr/bin/env bash
# Installs the game into a fresh home's ~/.local as a player would and starts it as its desktop entry does, with
# no display and no ~/.local/bin on the PATH: before and after the player's folder is deleted, the game finds its
# content and says in one line that it has no display.
# usage: installed_game.sh BUILD_FOLDER
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() {
    echo "installed game: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$home/.local" > /dev/null
[[ -d $home/.local/share/games/mv8k/content ]] || fail "no content in share/games/mv8k"
[[ ! -e $home/.local/share/mv8k ]] || fail "the install wrote into the player's folder"
readelf -S "$home/.local/bin/mv8k" | grep -q '\.debug_' && fail "the installed game is not stripped"
command=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$home/.local/share/applications/mv8k.desktop")
[[ $command == "$home/.local/bin/mv8k" ]] || fail "the desktop entry starts '$command'"

expected="mv8k: No display to open a window on (set DISPLAY, or run under xvfb-run)"
for round in "a new player" "after the player's folder was deleted"; do
    if output=$(cd / && env -i HOME="$home" PATH=/usr/bin:/bin "$command" 2>&1); then
        fail "$round: started without a display"
    fi
    [[ $output == "$expected" ]] || fail "$round: the game said: $output"
    [[ -f $home/.local/share/mv8k/players.db ]] || fail "$round: the server kept no database"
    rm -rf "$home/.local/share/mv8k"
done
