# Every target of the project builds with the same warnings. They stop the build only under
# VORDA_WERROR, which CI turns on: a person's build of any type never stops on a warning (a newer
# or older compiler may raise one that ours does not).
option(VORDA_WERROR "Treat compiler warnings as errors (CI)" OFF)

function(vorda_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(VORDA_WERROR)
    # GCC 12 reports overlapping copies inside std::string that cannot happen (a false -Wrestrict
    # of its own inlined library code, GCC bug 105329): the places where it is known to fire
    # silence it; one that another optimiser setting or a unity batch brings up stays a warning.
    target_compile_options(${target} PRIVATE -Werror
                           $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-error=restrict>)
  endif()
endfunction()
