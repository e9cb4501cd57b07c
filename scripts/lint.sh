#!/usr/bin/env bash
# Lints the product's C++ units with clang-tidy 14 and the checks of .clang-tidy (the tree's
# headers with the units that include them); a finding fails the run, and the run ends by naming
# every finding once (file, line, check) and the files that hold them. The units are those of the
# compile commands of a build folder of the lint's own (build-lint/, or $LINT_BUILD_DIR: configured
# and its generated headers made, nothing compiled), every one of the tree's outside tests/, bench/
# and fuzz/; so a unit that moves or is added is linted where it stands. $LINT_JOBS units at once
# (one per processor unless set). With arguments, only the units named (paths from the root):
#   bash scripts/lint.sh $(git diff --name-only main -- '*.cpp')
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${LINT_BUILD_DIR:-build-lint}
jobs=${LINT_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORDA_UNITY=OFF -DVORDA_TESTS=OFF \
      -DVORDA_BENCH=OFF >/dev/null
# The one header that a unit reads and the build writes (the host's commit); the forms' headers
# are written by the configuration.
cmake --build "$build" --target vorda_host_commit >/dev/null

logs="$build/lint"
rm -rf "$logs"
mkdir -p "$logs"
python3 - "$root" "$build/compile_commands.json" "$@" >"$logs/units" <<'PY'
import json, os, sys
root, commands, wanted = sys.argv[1], sys.argv[2], sys.argv[3:]
build = os.path.dirname(os.path.abspath(commands))
units = set()
for entry in json.load(open(commands)):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    relative = os.path.relpath(path, root)
    if relative.startswith("..") or path.startswith(build + os.sep):
        continue  # outside the tree, or generated into the build folder
    if relative.split(os.sep)[0] in ("tests", "bench", "fuzz"):
        continue
    units.add(relative)
missing = [w for w in wanted if os.path.normpath(w) not in units]
if missing:
    sys.exit("lint: not a product unit of the build: " + " ".join(missing))
print("\n".join(sorted(os.path.normpath(w) for w in wanted) if wanted else sorted(units)))
PY
echo "lint: $(wc -l <"$logs/units") units, $jobs at once"

# Each unit's findings into a log of its own, so that the units' outputs never interleave.
status=0
# shellcheck disable=SC2016 # the quoted command expands its own arguments
xargs -P "$jobs" -I{} sh -c 'clang-tidy-14 -p "$1" --quiet "$2" >"$3/$(echo "$2" | tr / _).log" 2>&1' \
  lint "$build" {} "$logs" <"$logs/units" || status=$?
if ((status == 0)); then
  echo "lint: no findings"
  exit 0
fi
# A header's finding comes once from every unit that includes it: each is named once, the path
# from the root.
cat "$logs"/*.log | sed -n "s|^$root/||; s|,-warnings-as-errors\]|]|; /: error: /p" | sort -u >"$logs/findings"
if [ ! -s "$logs/findings" ]; then
  cat "$logs"/*.log
  echo "lint: clang-tidy failed without a finding (its output above)" >&2
  exit 1
fi
cat "$logs/findings"
echo "lint: $(wc -l <"$logs/findings") findings in $(cut -d: -f1 "$logs/findings" | sort -u | xargs)" >&2
exit 1
