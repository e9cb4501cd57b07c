# Under VORDA_PCH the headers that most units of a target include are compiled once per target
# into a precompiled header, which spares each unit most of its parsing. The sanitized build of CI
# turns it on; a person's build leaves it off, so that each unit keeps compiling from its own
# includes alone (and ccache caches every unit), and so does the warnings-as-errors build, for the
# reason below.
#
# GCC 12 loses the system-header status of the library's code inside a precompiled header, so
# that optimiser warnings about its own inlined code (std::string's copies and searches, std::regex's
# members), which it never reports from a system header, surface as ours: under VORDA_PCH these
# kinds stay warnings, not errors.
option(VORDA_PCH "Precompile each target's common headers (CI)" OFF)
set(VORDA_PCH_LENIENT "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(VORDA_PCH_LENIENT -Wno-error=array-bounds -Wno-error=stringop-overflow -Wno-error=stringop-overread
      -Wno-error=maybe-uninitialized)
endif()

set(VORDA_PCH_STANDARD <algorithm> <array> <chrono> <cmath> <cstdint> <exception> <filesystem> <functional>
    <map> <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <variant> <vector>)
# What the forms, queries and dialogs of the frames and subsystems include.
set(VORDA_PCH_PLATFORM platform/text/Utf8.h platform/db/Query.h platform/db/Transaction.h
    platform/ui/Dialogs.h platform/ui/Publisher.h platform/ui/DBControls.h platform/ui/ExtControls.h
    platform/ui/StdControls.h platform/ui/PageControl.h platform/ui/Grids.h platform/ui/DataComponents.h)

# vorda_precompile(target [PLATFORM]): the standard headers, and with PLATFORM the platform's
# forms and queries as well. A target of fewer than four units gains nothing from it.
function(vorda_precompile target)
  cmake_parse_arguments(ARG "PLATFORM" "" "" ${ARGN})
  get_target_property(_sources ${target} SOURCES)
  list(FILTER _sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH _sources _count)
  if(NOT VORDA_PCH OR _count LESS 4)
    return()
  endif()
  set(_headers ${VORDA_PCH_STANDARD})
  if(ARG_PLATFORM)
    # Named as the units include them, through the include path: the precompiled header's text
    # then holds no folder of this checkout, and a clone elsewhere finds it in ccache.
    foreach(_h IN LISTS VORDA_PCH_PLATFORM)
      list(APPEND _headers "\"${_h}\"")
    endforeach()
  endif()
  target_precompile_headers(${target} PRIVATE ${_headers})
  target_compile_options(${target} PRIVATE ${VORDA_PCH_LENIENT})
endfunction()
