# Sourced by the scripts that build. When ccache is installed, `ccache_options` holds CMake's
# options to compile through it, and ccache sees the checkout's paths relative to the build folder,
# so that a clone in another folder reuses what this one compiled. With the argument `lines` (a
# build whose debug information is line tables for stacks, nothing a debugger needs) the build
# folder is left out of the hash as well: those line tables may then name another clone's folder.
ccache_options=()
if command -v ccache >/dev/null; then
  ccache_options=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
  export CCACHE_BASEDIR
  if [ "${1:-}" = lines ]; then
    export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
  fi
fi
