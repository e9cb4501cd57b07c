#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR), of type $BUILD_TYPE
# (RelWithDebInfo unless set). VORDA_WERROR=ON makes warnings errors and VORDA_UNITY=ON compiles
# each target's units in batches (CI sets both); more CMake options can be passed in $CMAKE_ARGS.
# ccache is used when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
args=(-G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DVORDA_WERROR="${VORDA_WERROR:-OFF}"
      -DVORDA_UNITY="${VORDA_UNITY:-OFF}")
source scripts/ccache.sh
args+=("${ccache_options[@]}")
# shellcheck disable=SC2206 # CMAKE_ARGS is a list of options split on blanks
args+=(${CMAKE_ARGS:-})
cmake -S . -B "$BUILD_DIR" "${args[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
