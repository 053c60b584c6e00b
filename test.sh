#!/usr/bin/env bash
# Builds everything and runs all checks and tests. With --sanitize they run under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

case ${1:-} in
    "")
        folder=build
        tools/build.sh release $folder
        tools/format.sh --check
        ;;
    --sanitize)
        folder=build/sanitize
        tools/build.sh sanitize $folder
        export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp:print_suppressions=0
        export UBSAN_OPTIONS=print_stacktrace=1
        ;;
    *)
        echo "usage: $0 [--sanitize]" >&2
        exit 2
        ;;
esac
# A test that fails runs once more before the run counts as failed: on a loaded machine the sanitizers' own leak
# check can crash at exit, and a script's game time can outrun a reply; a steady fault fails both times, and the log keeps the first failure.
ctest --test-dir $folder --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 900 \
    --repeat until-pass:2
