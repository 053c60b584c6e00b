#!/usr/bin/env bash
# Formats all C++ files in place; with --check only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 64 -P "$(nproc)" clang-format "${mode[@]}"
