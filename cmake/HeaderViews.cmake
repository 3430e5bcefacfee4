# Which headers each target can include. Every file includes a header by its folder ("numbers/
# real48.h"), and the compiler finds it only in the views its target was given: folders of links
# in the build tree, never the source tree itself.
#   include/L/L/NAME.h   a link to each header directly in L/: what L offers the libraries that
#                        link L (PUBLIC, and so passed on to whoever links those)
#   inside/L/L           a link to the folder L/ itself, its inside (numbers/internal/) included:
#                        for L's own files only (PRIVATE)
# A forbidden include, an internal header of numbers from calc/ or editor/ from calc/, is then
# "No such file or directory"; tests/layering checks it, and the layering test stays beside it.
set(QX_VIEWS ${PROJECT_BINARY_DIR}/views)

# qx_library_headers(L [INLINE_DETAILS H...]): L's own view and the view it offers. The headers H
# of L's inside (paths below L/) are offered too, for L's public headers to include below their
# implementation details line; tests/layering keeps other libraries from including them.
function(qx_library_headers library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INLINE_DETAILS")
  set(offered ${QX_VIEWS}/include/${library})
  set(inside ${QX_VIEWS}/inside/${library})
  file(REMOVE_RECURSE ${offered} ${inside})
  file(MAKE_DIRECTORY ${offered}/${library} ${inside})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${library}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${offered}/${library}/${name} SYMBOLIC)
  endforeach()
  foreach(detail ${arg_INLINE_DETAILS})
    get_filename_component(folder ${detail} DIRECTORY)
    file(MAKE_DIRECTORY ${offered}/${library}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${library}/${detail} ${offered}/${library}/${detail}
         SYMBOLIC)
  endforeach()
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${library} ${inside}/${library} SYMBOLIC)
  target_include_directories(${library} PRIVATE ${inside} PUBLIC ${offered})
endfunction()

# The seam of the tests, the benchmarks, the fuzzers and the comparison tools, which the folders
# holding them link to every target they make: the inside of numbers, and the shared headers of
# tests/ and fuzz/.
function(qx_test_seam)
  set(view ${QX_VIEWS}/test_seam)
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder tests fuzz)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  add_library(test_seam INTERFACE)
  target_include_directories(test_seam INTERFACE ${QX_VIEWS}/inside/numbers ${view})
endfunction()
