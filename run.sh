#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game: ./run.sh --help lists them.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/build.sh" release build mv8k
exec "$root/build/bin/mv8k" "$@"
