include(${CMAKE_CURRENT_LIST_DIR}/Embed.cmake)

# A unit of a plug-in: warnings as errors, and hidden symbols, so that the plug-in shows nothing
# but the entry points its version script exports.
function(vorda_plugin_unit target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  vorda_warnings(${target})
endfunction()
