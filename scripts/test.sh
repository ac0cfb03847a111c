#!/usr/bin/env bash
# Installs what is missing, builds, runs every test with CTest, the bench's
# quick run (every case at small sizes) and each fuzz target for 30 seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
build=${QUILLON_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc)"
"$build/bin/quillon-bench" --quick
"$root/tests/fuzz/run.sh"
