#!/usr/bin/env bash
# Installs the packages that are missing, then builds.
# usage: tools/build.sh PRESET BUILD_FOLDER [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
folder=$2
shift 2

missing=()
for package in $(grep -v '^#' tools/packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build "$folder" --target "${@:-all}"
