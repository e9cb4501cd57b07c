include(${CMAKE_CURRENT_LIST_DIR}/Embed.cmake)
set(VORDA_FORM_RESOURCES_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/FormResources.h.in)

# A unit of a plug-in: warnings as errors, and hidden symbols, so that the plug-in shows nothing
# but the entry points its version script exports.
function(vorda_plugin_unit target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  vorda_warnings(${target})
endfunction()

# The object libraries of the folders named and of every folder they use in turn, each once, in
# that order. A folder is known once its vorda_subsystem has run: what it uses comes before it in
# the top CMakeLists.txt, so the uses can form no cycle.
function(vorda_units_of out)
  set(_units "")
  foreach(_used IN LISTS ARGN)
    get_property(_known GLOBAL PROPERTY VORDA_UNITS_${_used} SET)
    if(NOT _known)
      message(FATAL_ERROR "${_used} is used before it is declared: add its folder earlier in the top CMakeLists.txt")
    endif()
    get_property(_of GLOBAL PROPERTY VORDA_UNITS_${_used})
    list(APPEND _units ${_of})
  endforeach()
  list(REMOVE_DUPLICATES _units)
  set(${out} ${_units} PARENT_SCOPE)
endfunction()

# One frame or subsystem folder (a frame, a subsystem of a plug-in, or the units the frames share):
#   vorda_subsystem([USES folder...] [EXCLUDE file.cpp...])
# - USES names the frames and subsystems whose headers its units include (the platform goes
#   without saying); the layer test reads them from the build's layers.txt and fails on an include
#   outside them. A frame (frame_*) uses frames only;
# - its units, every .cpp of the folder but the EXCLUDEd ones, become the object library
#   <folder>_objs (hidden symbols, linked to the platform); the units of its sub-folders are
#   units of the folder, and their includes name the sub-folder (parametros_venda/linha/...);
# - its .form resources are embedded, with the accessor <folder>/Formularios.h generated:
#   vorda::<folder>::Formulario("U_Name.form");
# - the tests in tests/<folder>/ link its units and those of the folders it uses, and theirs in
#   turn; a plug-in (vorda_plugin) links the units of the folders it uses in the same way.
function(vorda_subsystem)
  cmake_parse_arguments(ARG "" "" "USES;EXCLUDE" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vorda_subsystem takes USES and EXCLUDE only (a plug-in names the folders it links)")
  endif()
  get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(_target ${_folder}_objs)
  vorda_room_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(_excluded IN LISTS ARG_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "/${_excluded}$")
  endforeach()
  add_library(${_target} OBJECT ${_src})
  target_include_directories(${_target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${_target} PUBLIC vorda_platform)
  vorda_plugin_unit(${_target})
  vorda_precompile(${_target} PLATFORM)

  file(GLOB _forms CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.form)
  if(_forms)
    vorda_embed(${_target} ${_folder}_forms ${_forms})
    set(VORDA_FOLDER ${_folder})
    configure_file(${VORDA_FORM_RESOURCES_TEMPLATE} ${PROJECT_BINARY_DIR}/generated/${_folder}/Formularios.h @ONLY)
    target_include_directories(${_target} PUBLIC ${PROJECT_BINARY_DIR}/generated)
  endif()

  vorda_units_of(_used_units ${ARG_USES})
  set_property(GLOBAL PROPERTY VORDA_UNITS_${_folder} ${_target} ${_used_units})
  set_property(GLOBAL APPEND PROPERTY VORDA_TEST_UNITS_${_folder} ${_target} ${_used_units})
  vorda_declare_room(${_folder} ${ARG_USES})
endfunction()

# A deliverable plug-in <name>.so (no "lib" prefix, in the build folder), in a folder of its own
# below plugins/: its exports and start block (<name>.cpp) and the units of the frames and
# subsystems that they use (USES, as for vorda_subsystem, and what those use in turn); it exports
# only what <name>.map lists. The start block is linked last, after every other unit, so that it
# runs once the others are initialised. Only a plug-in's folder may include a frame, the
# subsystems and the contracts together; nothing includes it.
function(vorda_plugin name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_library(${name}_start OBJECT ${name}.cpp)
  target_link_libraries(${name}_start PUBLIC vorda_platform)
  target_include_directories(${name}_start PUBLIC ${PROJECT_SOURCE_DIR})
  vorda_plugin_unit(${name}_start)

  vorda_units_of(_units ${ARG_USES})
  set(_objects "")
  foreach(_lib IN LISTS _units)
    list(APPEND _objects $<TARGET_OBJECTS:${_lib}>)
  endforeach()
  add_library(${name} SHARED ${_objects} $<TARGET_OBJECTS:${name}_start>)
  target_link_libraries(${name} PRIVATE vorda_platform)
  set(_map ${CMAKE_CURRENT_SOURCE_DIR}/${name}.map)
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    LINK_DEPENDS ${_map})
  target_link_options(${name} PRIVATE -Wl,--version-script=${_map} -Wl,--no-undefined)
  file(RELATIVE_PATH _room ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vorda_declare_room(${_room} ${ARG_USES})
endfunction()
