include(${CMAKE_CURRENT_LIST_DIR}/Embed.cmake)
set(VORDA_FORM_RESOURCES_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/FormResources.h.in)

# A unit of a plug-in: warnings as errors, and hidden symbols, so that the plug-in shows nothing
# but the entry points its version script exports.
function(vorda_plugin_unit target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  vorda_warnings(${target})
endfunction()

# One subsystem folder (a frame, a subsystem of a plug-in, or the units the frames share):
#   vorda_subsystem([PLUGIN plugin [STANDALONE]] [USES objs...] [EXCLUDE file.cpp...])
# - its units, every .cpp of the folder but the EXCLUDEd ones, become the object library
#   <folder>_objs (hidden symbols, linked to the platform);
# - its .form resources are embedded, with the accessor <folder>/Formularios.h generated:
#   vorda::<folder>::Formulario("U_Name.form");
# - with PLUGIN, its units are linked into that plug-in;
# - the tests in tests/<folder>/ link its units, after the plug-in's frame units (PLUGIN, unless
#   STANDALONE: a subsystem that uses nothing of the frame) or the object libraries it USES.
function(vorda_subsystem)
  cmake_parse_arguments(ARG "STANDALONE" "PLUGIN" "USES;EXCLUDE" ${ARGN})
  get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(_target ${_folder}_objs)
  vorda_folder_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(_excluded IN LISTS ARG_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "/${_excluded}$")
  endforeach()
  add_library(${_target} OBJECT ${_src})
  target_include_directories(${_target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${_target} PUBLIC vorda_platform)
  vorda_plugin_unit(${_target})

  file(GLOB _forms CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.form)
  if(_forms)
    vorda_embed(${_target} ${_folder}_forms ${_forms})
    set(VORDA_FOLDER ${_folder})
    configure_file(${VORDA_FORM_RESOURCES_TEMPLATE} ${PROJECT_BINARY_DIR}/generated/${_folder}/Formularios.h @ONLY)
    target_include_directories(${_target} PUBLIC ${PROJECT_BINARY_DIR}/generated)
  endif()

  set(_test_units ${ARG_USES})
  if(ARG_PLUGIN)
    target_sources(${ARG_PLUGIN} PRIVATE $<TARGET_OBJECTS:${_target}>)
    if(NOT ARG_STANDALONE)
      get_target_property(_frame_units ${ARG_PLUGIN} VORDA_FRAME_UNITS)
      list(PREPEND _test_units ${_frame_units})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY VORDA_TEST_UNITS_${_folder} ${_test_units} ${_target})
endfunction()

# A deliverable plug-in <name>.so (no "lib" prefix, in the build folder) from its frame's object
# libraries (the subsystems that name it as their PLUGIN add theirs), exporting only what <name>.map lists. Its exports and start block, in <name>.cpp, are
# linked last, after every other unit, so that the start block runs once the others are initialised.
function(vorda_plugin name)
  add_library(${name}_start OBJECT ${name}.cpp)
  target_link_libraries(${name}_start PUBLIC vorda_platform)
  target_include_directories(${name}_start PUBLIC ${PROJECT_SOURCE_DIR})
  vorda_plugin_unit(${name}_start)

  set(_objects "")
  foreach(_lib IN LISTS ARGN)
    list(APPEND _objects $<TARGET_OBJECTS:${_lib}>)
  endforeach()
  add_library(${name} SHARED ${_objects})
  target_link_libraries(${name} PRIVATE vorda_platform)
  set(_map ${CMAKE_CURRENT_SOURCE_DIR}/${name}.map)
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    LINK_DEPENDS ${_map}
    VORDA_FRAME_UNITS "${ARGN}")
  target_link_options(${name} PRIVATE -Wl,--version-script=${_map} -Wl,--no-undefined)
  # A deferred call reads its variables when it runs: bake the names in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL
    target_sources ${name} PRIVATE [[$<TARGET_OBJECTS:${name}_start>]])")
endfunction()
