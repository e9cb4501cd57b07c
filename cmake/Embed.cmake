# Text resources (SQL scripts, form resources) are compiled into the binaries that use them.
# vorda_embed(target symbol files...) generates one source that defines
#   const vorda::EmbeddedFile* symbol() -- a null-terminated table of {name, text}
# where name is the file name without its folder.
set(VORDA_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedScript.cmake)

function(vorda_embed target symbol)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${symbol}_embedded.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DSYMBOL=${symbol} "-DFILES=${ARGN}" -P ${VORDA_EMBED_SCRIPT}
    DEPENDS ${ARGN} ${VORDA_EMBED_SCRIPT}
    COMMENT "Embedding ${symbol}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  # Data alone, with file-local names of its own: nothing for a unity batch to share.
  set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
