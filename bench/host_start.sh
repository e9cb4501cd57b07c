#!/usr/bin/env bash
# What `vorda-host sql` costs to start and answer, against the sqlite3 shell on the same file: the
# CPU time (user and system) of each process from its exec, taken by a small C launcher that
# spawns it (posix_spawn: nothing of the launcher runs in the child before the exec) and reads the
# child's usage from wait4; the two run by turns, RUNS times each (50 unless set). Prints the
# libraries the command maps (the dynamic loader's own list), the mean times, the median of the
# pair ratios with their range and whether it meets the goal (within 3x).
# Usage: bash bench/host_start.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
host="$build/host/vorda-host"
runs=${RUNS:-50}
((runs >= 5)) || runs=5  # five pairs at the least (bench/ByTurns.h)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$host" init-demo "$dir/demo.db" >/dev/null

cat > "$dir/cpu.c" <<'C'
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

/* Microseconds of CPU time (user and system) that one run of the command spends, its output
   thrown away. */
int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    if (posix_spawnp(&pid, argv[1], &actions, NULL, argv + 1, environ) != 0) {
        perror(argv[1]);
        return 1;
    }
    int status = 0;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "the command failed: %s\n", argv[1]);
        return 1;
    }
    printf("%ld\n", (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L + usage.ru_utime.tv_usec +
                        usage.ru_stime.tv_usec);
    return 0;
}
C
cc -O2 -o "$dir/cpu" "$dir/cpu.c"
cpu() { "$dir/cpu" "$@"; }

printf 'vorda-host sql maps: %s\n' "$(LD_DEBUG=files "$host" sql "$dir/demo.db" "select 1 from dual" 2>&1 >/dev/null |
  sed -n 's/.*file=\([^ ]*\) \[0\];  generating link map.*/\1/p' | tr '\n' ' ')"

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
printf 'vorda-host sql: %.2f ms   sqlite3: %.2f ms   (CPU time from exec, mean of %d runs each)\n' \
  "$(awk -v t=$host_total -v n=$runs 'BEGIN { print t / n / 1e3 }')" "$(awk -v t=$shell_total -v n=$runs 'BEGIN { print t / n / 1e3 }')" "$runs"
range=$(printf '%s\n' "${ratios[@]}" | sort -g | sed -n '1p;$p' | xargs printf '%.2f-%.2f')
awk -v m="$median" -v r="$range" -v n="$runs" 'BEGIN { printf "start-up ratio (median of %d pairs): %.2fx (%s)   goal <= 3x: %s\n", n, m, r, (m <= 3 ? "met" : "NOT met") }'
