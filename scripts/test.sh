#!/usr/bin/env bash
# Checks the layout of the C++ files; builds and runs every test; then the fuzz targets for a
# bounded time when they exist.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-format.sh
bash scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)" --timeout 300
if [ -x fuzz/run.sh ]; then
  fuzz/run.sh
fi
