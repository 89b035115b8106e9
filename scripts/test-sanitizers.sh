#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into a folder of their own
# (build-asan/, or $KARDVAL_ASAN_BUILD_DIR) and runs them all under Xvfb. The first bad memory access
# or undefined behaviour stops the program, and its test fails. Leaks are not looked for: Qt and the
# Mesa driver keep memory to the end on purpose.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup-debian.sh"
build="${KARDVAL_ASAN_BUILD_DIR:-$here/build-asan}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARDVAL_SANITIZE=ON >/dev/null
cmake --build "$build" --target kardval-tests -j"$(nproc)"

# Exported, so the programs the tests start (the crash child, kardval-calc, the unprivileged runs)
# stop on the same faults.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)"
