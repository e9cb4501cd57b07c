#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer into a folder of its own
# (build-asan/, or $SANITIZE_BUILD_DIR) and runs every test once; any finding fails the run.
# The build is kept lean for CI: no benchmarks, -O1 and line tables only (enough for the stacks;
# without the tracking of variables' places, which line tables never use and which costs a third of
# the compile),
# the common headers of every target precompiled (cmake/Precompiled.cmake), and under VORDA_UNITY=ON
# (CI) each target's units compiled in batches.
# Warnings are the other builds' to check: under the sanitizers GCC warns of uninitialised values
# inside the standard library (std::regex) that are not, so they are no errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SANITIZE_BUILD_DIR:-build-asan}
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
lines="-g1 -fno-var-tracking -fno-var-tracking-assignments"
source scripts/ccache.sh lines
if ((${#ccache_options[@]})); then
  # ccache caches no unit that uses a precompiled header unless told these are safe here: a unit
  # hashes the precompiled header it reads, no unit reads __DATE__ or __TIME__, and every header
  # of a fresh clone is newer than the cache. Without them this build never hits the cache.
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros,include_file_mtime,include_file_ctime"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ccache_options[@]}" \
      -DVORDA_BENCH=OFF -DVORDA_WERROR=OFF -DVORDA_PCH=ON -DVORDA_UNITY="${VORDA_UNITY:-OFF}" \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 $lines -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 $lines -DNDEBUG" \
      -DCMAKE_C_FLAGS="$sanitizers -fno-omit-frame-pointer" \
      -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
      -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" \
      -DCMAKE_MODULE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build" -j"${SANITIZE_JOBS:-$(nproc)}"
# Leaks count as findings; a report carries its stack, and the first finding stops the test.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600 "$@"
