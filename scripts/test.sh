#!/usr/bin/env bash
# Builds everything and runs every test; the window tests need a display, so all run under Xvfb.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/build.sh"
build="${KARDVAL_BUILD_DIR:-$here/build}"

cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)"
