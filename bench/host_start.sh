#!/usr/bin/env bash
# What `vorda-host sql` costs to start and answer, against the sqlite3 shell on the same file: the
# CPU time (user and system) of each process, the two run by turns, RUNS times each (50 unless
# set); prints the median of the pair ratios and whether it meets the goal (within 3x).
# Usage: bash bench/host_start.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
host="$build/host/vorda-host"
runs=${RUNS:-50}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$host" init-demo "$dir/demo.db" >/dev/null

cpu() {  # microseconds of CPU time (user and system) that one run of the command spends
  python3 -c '
import os, sys
pid = os.fork()
if pid == 0:
    os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
    os.execvp(sys.argv[1], sys.argv[1:])
_, status, usage = os.wait4(pid, 0)
if status:
    sys.exit("the command failed: " + " ".join(sys.argv[1:]))
print(round((usage.ru_utime + usage.ru_stime) * 1e6))' "$@"
}

ratios=()
host_total=0 shell_total=0
for ((i = 0; i < runs; i++)); do
  if ((i % 2)); then
    s=$(cpu sqlite3 "$dir/demo.db" "select 1"); h=$(cpu "$host" sql "$dir/demo.db" "select 1 from dual")
  else
    h=$(cpu "$host" sql "$dir/demo.db" "select 1 from dual"); s=$(cpu sqlite3 "$dir/demo.db" "select 1")
  fi
  host_total=$((host_total + h)) shell_total=$((shell_total + s))
  ratios+=("$(awk -v h="$h" -v s="$s" 'BEGIN { printf "%.4f", h / s }')")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ r[NR] = $1 } END { print (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }')
printf 'vorda-host sql: %.2f ms   sqlite3: %.2f ms   (CPU time, mean of %d runs each)\n' \
  "$(awk -v t=$host_total -v n=$runs 'BEGIN { print t / n / 1e3 }')" "$(awk -v t=$shell_total -v n=$runs 'BEGIN { print t / n / 1e3 }')" "$runs"
awk -v m="$median" 'BEGIN { printf "start-up ratio (median of pairs): %.2fx   goal <= 3x: %s\n", m, (m <= 3 ? "met" : "NOT met") }'
