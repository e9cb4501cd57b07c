#!/usr/bin/env bash
# Checks that every C++ file of the tree is laid out as the project's .clang-format says, with
# clang-format 14 (another version lays some constructs out differently); names each file that
# differs and fails if any does. To format a file: clang-format-14 -i FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$format" >/dev/null; then
  echo "check-format: $format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
# A style that this version cannot read would otherwise pass every file unchecked.
if ! "$format" --style=file --assume-filename=check.cpp --dump-config >/dev/null; then
  echo "check-format: $format cannot read .clang-format" >&2
  exit 2
fi
# The tracked files, or every file below the tree when it is not a git checkout.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list_files() { git ls-files -z -- '*.cpp' '*.h'; }
else
  list_files() { find . \( -name 'build*' -o -name '.git' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0'; }
fi
# clang-format reports each differing place as "FILE:LINE:COL: error: ..." (here only a file's
# first); several files go to one run, and runs go side by side, each naming its files in one
# write (a few lines) so that the names of two runs do not mix.
names() {
  { "$format" --style=file --dry-run --Werror -ferror-limit=1 "$@" 2>&1 || true; } |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u
}
export -f names
export format
differing=$(list_files | xargs -0 -r -n 32 -P "$(nproc)" bash -c 'names "$@"' names | sort)
if [ -n "$differing" ]; then
  echo "check-format: these files differ from .clang-format (clang-format-14 -i FILE formats one):" >&2
  echo "$differing" | sed 's/^/  /' >&2
  exit 1
fi
echo "check-format: every C++ file is formatted"
