# qx_embed_text(TARGET HEADER NAME FILE): the bytes of FILE as the constant NAME (a NUL-terminated
# char array) in the header HEADER (a path such as "calc/quirnel3_help.h"), which TARGET (and only
# it) includes. The header is made again whenever FILE changes, so that the program and the tests
# that read FILE can never differ.
function(qx_embed_text target header name file)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  add_custom_command(
    OUTPUT ${root}/${header}
    COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DINPUT=${file} -DOUTPUT=${root}/${header}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_text_header.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/embed_text_header.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${root}/${header})
  target_include_directories(${target} PRIVATE ${root})
endfunction()
