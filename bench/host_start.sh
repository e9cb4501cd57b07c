#!/usr/bin/env bash
# How long `vorda-host sql` takes to start and answer, against the sqlite3 shell on the same file:
# the two run interleaved, RUNS times each (50 unless set); prints the median of the pair ratios
# and whether it meets the goal (within 3x).
# Usage: bash bench/host_start.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
host="$build/host/vorda-host"
runs=${RUNS:-50}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$host" init-demo "$dir/demo.db" >/dev/null

elapsed() {  # nanoseconds one run of the command takes
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}

ratios=()
host_total=0 shell_total=0
for ((i = 0; i < runs; i++)); do
  if ((i % 2)); then
    s=$(elapsed sqlite3 "$dir/demo.db" "select 1"); h=$(elapsed "$host" sql "$dir/demo.db" "select 1 from dual")
  else
    h=$(elapsed "$host" sql "$dir/demo.db" "select 1 from dual"); s=$(elapsed sqlite3 "$dir/demo.db" "select 1")
  fi
  host_total=$((host_total + h)) shell_total=$((shell_total + s))
  ratios+=("$(awk -v h="$h" -v s="$s" 'BEGIN { printf "%.4f", h / s }')")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ r[NR] = $1 } END { print (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }')
printf 'vorda-host sql: %.1f ms   sqlite3: %.1f ms   (mean of %d runs each)\n' \
  "$(awk -v t=$host_total -v n=$runs 'BEGIN { print t / n / 1e6 }')" "$(awk -v t=$shell_total -v n=$runs 'BEGIN { print t / n / 1e6 }')" "$runs"
awk -v m="$median" 'BEGIN { printf "start-up ratio (median of pairs): %.2fx   goal <= 3x: %s\n", m, (m <= 3 ? "met" : "NOT met") }'
