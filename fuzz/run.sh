#!/usr/bin/env bash
# Builds the fuzz targets with clang-14 (libFuzzer and AddressSanitizer) in a build folder of
# their own and runs each for a bounded time. Exits non-zero when the build fails or a target
# finds a crash, a leak or a time-out; the input that did it is left in the build folder's
# artifacts/ and its report in logs/. Settings: VORDA_FUZZ_SECONDS (per target, default 60),
# VORDA_FUZZ_JOBS (targets at once, default one per processor), VORDA_FUZZ_BUILD (folder), and
# VORDA_UNITY=ON (CI) to compile each target's units in batches. Debug information is line tables
# only, enough for a finding's stack.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
build=${VORDA_FUZZ_BUILD:-$root/build-fuzz}
seconds=${VORDA_FUZZ_SECONDS:-60}
targets=(soap_reply json_reply contratos_reply record_reader roadnet_return visilog_routes cadastro_reply ravex_reply por_carga_reply apisul_reply)

source "$root/scripts/ccache.sh" lines
cmake -S "$root" -B "$build" -G Ninja -DVORDA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ccache_options[@]}" \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DVORDA_LINE_TABLES=ON \
      -DVORDA_UNITY="${VORDA_UNITY:-OFF}" >/dev/null
ninja -C "$build" "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts" "$build/logs"
fuzz() {  # one target for its time; its report goes to its log
  local target=$1 corpus="$build/corpus/$1"   # grows from the seeds; the seeds in fuzz/corpus stay as they are
  mkdir -p "$corpus"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    "$build/fuzz/fuzz_$target" "$corpus" "$here/corpus/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 >"$build/logs/$target.log" 2>&1
}

# The targets run side by side, one per processor (VORDA_FUZZ_JOBS), each for its own time.
jobs=${VORDA_FUZZ_JOBS:-$(nproc)}
failed=()
for ((first = 0; first < ${#targets[@]}; first += jobs)); do
  batch=("${targets[@]:first:jobs}")
  pids=()
  for target in "${batch[@]}"; do
    echo "== fuzz_$target for ${seconds}s"
    fuzz "$target" &
    pids+=($!)
  done
  for i in "${!batch[@]}"; do
    if wait "${pids[$i]}"; then
      tail -n 1 "$build/logs/${batch[$i]}.log"
    else
      failed+=("${batch[$i]}")
      cat "$build/logs/${batch[$i]}.log"
    fi
  done
done
if ((${#failed[@]})); then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing passed"
