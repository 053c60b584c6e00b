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
        # The leak check walks each thread's blocks of thread-local storage for pointers; the blocks that it tracks
        # of libraries loaded at run time held a stale one at some exits, where its tracer crashed with signal 11.
        export ASAN_OPTIONS=intercept_tls_get_addr=0
        export UBSAN_OPTIONS=print_stacktrace=1
        ;;
    *)
        echo "usage: $0 [--sanitize]" >&2
        exit 2
        ;;
esac
run_tests() {
    ctest --test-dir $folder --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 900 "$@"
}
if [[ $folder == build ]]; then
    run_tests
    exit
fi
# Under the sanitizers a test that fails runs once more before the run counts as failed: on a loaded machine
# the sanitizers' own leak check can crash at exit. A steady fault fails both times; each test that passed only
# on its second run is named, so that a flaky one does not hide.
if run_tests; then
    exit
fi
failed=$(sed 's/^[0-9]*://' $folder/Testing/Temporary/LastTestsFailed.log)
run_tests --rerun-failed
for name in $failed; do
    echo "passed only when run again: $name" >&2
done
