#!/usr/bin/env bash
# Builds everything and runs every test; the window tests need a display, so all run under Xvfb.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/build.sh"
build="${KARDVAL_BUILD_DIR:-$here/build}"

# The tests of a database file the user may only read mean nothing as root (root writes a read-only
# file all the same): CTest runs them as this user through tests/unprivileged.sh, which skips them
# when the user is missing. Made once; a later run finds it.
test_user="${KARDVAL_TEST_USER:-kardval-test}"
if [ "$(id -u)" -eq 0 ] && ! id -u "$test_user" >/dev/null 2>&1; then
    useradd --system --no-create-home --shell /usr/sbin/nologin "$test_user"
fi
export KARDVAL_TEST_USER="$test_user"

cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)"
