# A folder's sources are every .cpp in it, so that adding a unit needs no edit of a list.
function(vorda_folder_sources out dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# A frame's or subsystem's sources: the .cpp files of its folder and of every sub-folder below it.
# A large room keeps its parts in sub-folders (the rows, the rules, the pages); they are still one
# room, with one object library and one line in layers.txt.
function(vorda_room_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(SORT _src)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# What each room of the tree uses, for the layer test: a platform folder, a frame or subsystem, or a
# plug-in's entry points declares the rooms whose headers it includes, one "room: used rooms" line
# each in the build's layers.txt, written once every folder has been read.
function(vorda_declare_room room)
  list(JOIN ARGN " " _line)
  set_property(GLOBAL APPEND PROPERTY VORDA_ROOMS "${room}: ${_line}")
endfunction()

function(vorda_write_layers)
  get_property(_rooms GLOBAL PROPERTY VORDA_ROOMS)
  list(JOIN _rooms "\n" _lines)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers.txt CONTENT "${_lines}\n")
endfunction()
cmake_language(DEFER CALL vorda_write_layers)

# One object library per platform folder; they are linked together into the shared platform.
#   vorda_platform_part(platform_<folder> [CORE] [USES folder...] [EXCLUDE file.cpp...])
# USES names the other platform folders whose headers this one includes (checked by the layer test,
# which reads them from the build's layers.txt). The units of a folder's sub-folders are units of
# the part, still one room for the layer test (platform/db/oracle/... is platform/db). A CORE part
# goes into libvorda_platform_core.so, the part of the platform that the host program loads at
# start: it may use only other CORE parts and must not link a library that only the plug-ins need.
# EXCLUDEd units are left to another object library of the folder (see vorda_platform_units).
function(vorda_platform_part name)
  cmake_parse_arguments(ARG "CORE" "" "USES;EXCLUDE" ${ARGN})
  vorda_room_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(_excluded IN LISTS ARG_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "/${_excluded}$")
  endforeach()
  if(NOT _src)
    # A part that is still headers only: an empty unit keeps the object library well-formed. It is
    # written once: rewritten at each configure, it would rebuild and relink everything after it.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/headers_only.cpp CONTENT "")
    set(_src ${CMAKE_CURRENT_BINARY_DIR}/headers_only.cpp)
  endif()
  add_library(${name} OBJECT ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  list(TRANSFORM ARG_USES PREPEND platform_ OUTPUT_VARIABLE _used)
  target_link_libraries(${name} PUBLIC ${_used})
  string(REGEX REPLACE "^platform_" "" _folder ${name})
  list(TRANSFORM ARG_USES PREPEND platform/ OUTPUT_VARIABLE _rooms)
  vorda_declare_room(platform/${_folder} ${_rooms})
  if(ARG_CORE)
    set_property(GLOBAL APPEND PROPERTY VORDA_PLATFORM_CORE_TARGETS ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY VORDA_PLATFORM_TARGETS ${name})
  endif()
  vorda_warnings(${name})
  vorda_precompile(${name})
endfunction()

# Units of a platform folder kept out of its CORE part because they need a library that the host
# program does not load at start; they go into libvorda_platform.so with the other parts.
#   vorda_platform_units(target file.cpp... USES target...)
function(vorda_platform_units name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_library(${name} OBJECT ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  set_property(GLOBAL APPEND PROPERTY VORDA_PLATFORM_TARGETS ${name})
  vorda_warnings(${name})
endfunction()

# One test executable per test folder, registered with ctest through GoogleTest.
function(vorda_test_folder name dir)
  vorda_folder_sources(_src ${dir})
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  vorda_warnings(${name})
  # ctest runs each GoogleTest suite as one test (cmake/TestSuites.cmake writes them when the
  # executable is linked). VORDA_TEST_TIME_LIMIT (seconds), when the caller sets it, stops a suite
  # that runs longer.
  set(_suites ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD BYPRODUCTS ${_suites}
    COMMAND ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:${name}> -D OUT=${_suites} -D WORKDIR=${PROJECT_BINARY_DIR}
            -D ENV=VORDA_BUILD_DIR=${PROJECT_BINARY_DIR} -D TIMEOUT=${VORDA_TEST_TIME_LIMIT}
            -P ${PROJECT_SOURCE_DIR}/cmake/TestSuites.cmake
    VERBATIM)
  set(_include ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${_include} "if(EXISTS [==[${_suites}]==])\n  include([==[${_suites}]==])\nelse()\n"
       "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_include})
endfunction()
