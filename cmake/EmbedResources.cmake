# Turns every file in a folder into a C++ table of named byte arrays, so the
# executable carries them (the window icon "MAIN" is one). The table is read
# through platform/resources.h.
function(poko_embed_resources out_var dir)
  file(GLOB files CONFIGURE_DEPENDS ${dir}/*.bmp)
  set(out ${PROJECT_BINARY_DIR}/generated/embedded_resources.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DDIR=${dir} -P ${PROJECT_SOURCE_DIR}/cmake/WriteResources.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/WriteResources.cmake
    COMMENT "Embedding resources")
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
