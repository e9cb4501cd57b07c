#!/usr/bin/env bash
# Builds the fuzz targets with clang-14 (libFuzzer and AddressSanitizer) in a build folder of
# their own and runs each for a bounded time. Exits non-zero when the build fails or a target
# finds a crash, a leak or a time-out; the input that did it is left in the build folder's
# artifacts/. Settings: VORDA_FUZZ_SECONDS (per target, default 60), VORDA_FUZZ_BUILD (folder).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
build=${VORDA_FUZZ_BUILD:-$root/build-fuzz}
seconds=${VORDA_FUZZ_SECONDS:-60}
targets=(soap_reply json_reply contratos_reply record_reader roadnet_return visilog_routes cadastro_reply ravex_reply)

cmake -S "$root" -B "$build" -G Ninja -DVORDA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
ninja -C "$build" "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"   # grows from the seeds; the seeds in fuzz/corpus stay as they are
  mkdir -p "$corpus"
  echo "== fuzz_$target for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    "$build/fuzz/fuzz_$target" "$corpus" "$here/corpus/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1
done
echo "fuzzing passed"
