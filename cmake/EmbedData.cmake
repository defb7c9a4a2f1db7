# Compiles every file under a data folder into the target as a byte array, reachable at run time
# through backlot::Resources by its path relative to that folder ("names/male.txt").
function(backlot_embed_data target data_dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${data_dir} ${data_dir}/*)
  list(FILTER files EXCLUDE REGEX "(^|/)(\\.|README)")
  list(SORT files)
  set(deps ${files})
  list(TRANSFORM deps PREPEND ${data_dir}/)
  set(out ${CMAKE_BINARY_DIR}/generated/EmbeddedData.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${data_dir} -DOUT=${out} "-DFILES=${files}"
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedDataGenerate.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/EmbedDataGenerate.cmake
            ${deps}
    COMMENT "Embedding game data"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
