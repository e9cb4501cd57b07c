# Every target of the project builds with the same warnings. They stop the build only under
# VORDA_WERROR, which CI turns on: a person's build of any type never stops on a warning (a newer
# or older compiler may raise one that ours does not).
option(VORDA_WERROR "Treat compiler warnings as errors (CI)" OFF)

function(vorda_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  # GCC 12 reports overlapping copies inside std::string's inlined code that cannot happen, twenty
  # lines each, in the middle of a build's progress: a false -Wrestrict on assigning a short
  # literal (GCC bug 105329) and on a literal joined to a string (GCC bug 105651), two units at
  # -O2 and some fifty at -O3, wherever the optimiser inlines them. That one warning is off for
  # that compiler.
  target_compile_options(${target} PRIVATE
                         $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
  if(VORDA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
