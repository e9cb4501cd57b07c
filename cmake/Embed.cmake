# Text resources (SQL scripts, form resources) are compiled into the binaries that use them.
# vorda_embed(target symbol [HASHED] files...) generates one source that defines
#   const vorda::EmbeddedFile* symbol() -- a null-terminated table of {name, text}
# where name is the file name without its folder; with HASHED, also
#   std::uint32_t symbolHash32() -- HashOfEmbeddedFiles<std::uint32_t>(symbol()), computed by the
#                                   compiler, for a version that a program checks at every start.
set(VORDA_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedScript.cmake)

function(vorda_embed target symbol)
  cmake_parse_arguments(PARSE_ARGV 2 _embed "HASHED" "" "")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${symbol}_embedded.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DSYMBOL=${symbol} -DHASHED=${_embed_HASHED}
            "-DFILES=${_embed_UNPARSED_ARGUMENTS}" -P ${VORDA_EMBED_SCRIPT}
    DEPENDS ${_embed_UNPARSED_ARGUMENTS} ${VORDA_EMBED_SCRIPT}
    COMMENT "Embedding ${symbol}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  # Data alone, with file-local names of its own: nothing for a unity batch to share.
  set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
