#!/usr/bin/env bash
# The main job on the embedded default database: installs what the build needs, builds, creates the
# demo host database demo.db (once) and runs the routing plug-in in it, driven by a user script.
# Usage: bash scripts/demo.sh [SCRIPT]   (default examples/roteirizacao-localizar.vscript)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
host=${BUILD_DIR:-build}/host/vorda-host
[ -f demo.db ] || "$host" init-demo demo.db
"$host" run demo.db "${1:-examples/roteirizacao-localizar.vscript}"
