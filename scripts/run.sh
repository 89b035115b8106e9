#!/usr/bin/env bash
# Builds the program and starts it in its runtime folder (build/run), which holds Data and 3Dмодели.
# The database file there is created once from the shipped seed and never overwritten.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/build.sh"
build="${KARDVAL_BUILD_DIR:-$here/build}"
run="$build/run"
mkdir -p "$run/Data" "$run/3Dмодели"
"$build/bin/kardval-makedb" "$run"
cd "$run"
exec "$build/bin/kardval" "$@"
