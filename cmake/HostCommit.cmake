# Writes OUTPUT, a header with the program's VERSION and the commit of SOURCE it is built from
# ("-dirty" when tracked files differ from it), only when its text changes: run at every build, it
# recompiles nothing when the commit is the same.
execute_process(COMMAND git -C "${SOURCE}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "unknown (not built from a git checkout)")
else()
  execute_process(COMMAND git -C "${SOURCE}" status --porcelain --untracked-files=no
                  OUTPUT_VARIABLE changes ERROR_QUIET)
  if(NOT changes STREQUAL "")
    string(APPEND commit "-dirty")
  endif()
endif()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "#pragma once
#define VORDA_HOST_VERSION \"${VERSION}\"
#define VORDA_HOST_COMMIT \"${commit}\"
" @ONLY)
