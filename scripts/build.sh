#!/usr/bin/env bash
# Installs what is missing, configures and builds everything into build/ (the runtime folder is build/run).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup-debian.sh"
build="${KARDVAL_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE="${KARDVAL_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" -j"$(nproc)"
