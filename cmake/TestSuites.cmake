# Run after a test executable is linked (cmake -P): asks it for its tests and writes one ctest
# test per GoogleTest suite into OUT, so that ctest starts the executable once per suite rather
# than once per case. Starting an executable is most of a small test's cost (the loader's
# relocations, the sanitizers' set-up and leak scan), and the cases of a suite share their
# fixture anyway; a failure still names its case in the output.
# Inputs: EXE, OUT, WORKDIR, ENV (a ;-list, passed with | for ;), TIMEOUT (seconds, may be empty).
execute_process(COMMAND "${EXE}" --gtest_list_tests WORKING_DIRECTORY "${WORKDIR}"
                OUTPUT_VARIABLE _listing RESULT_VARIABLE _rc TIMEOUT 120)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${_rc}):\n${_listing}")
endif()
string(REPLACE "|" ";" ENV "${ENV}")
get_filename_component(_exe_name "${EXE}" NAME)
string(REGEX REPLACE "^test_" "" _exe_name "${_exe_name}")
string(REPLACE "\n" ";" _lines "${_listing}")
set(_text "")
foreach(_line IN LISTS _lines)
  # A suite's line starts in the first column and ends in a dot, before any "# TypeParam" remark.
  if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(_suite "${CMAKE_MATCH_1}")
    set(_test "${_exe_name}:${_suite}")
    string(APPEND _text "add_test([=[${_test}]=] [==[${EXE}]==] [==[--gtest_filter=${_suite}.*]==])\n"
           "set_tests_properties([=[${_test}]=] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
           " ENVIRONMENT [==[${ENV}]==]")
    if(TIMEOUT)
      string(APPEND _text " TIMEOUT ${TIMEOUT}")
    endif()
    string(APPEND _text ")\n")
  endif()
endforeach()
file(WRITE "${OUT}.new" "${_text}")
file(RENAME "${OUT}.new" "${OUT}")
