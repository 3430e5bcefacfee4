# Installation of both programs and their manual pages, and the Debian package built by
# `cpack -G DEB` from a build folder.
include(GNUInstallDirs)

foreach(program quirnel3 plovan3)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/docs/quirnel3.1 ${PROJECT_SOURCE_DIR}/docs/plovan3.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quirnel3)
set(CPACK_PACKAGE_VENDOR "The quirnel3 developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reverse Polish calculator for complex numbers, and its save-file editor")
set(CPACK_PACKAGE_CONTACT "The quirnel3 developers <quirnel3@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Only the programs and their pages go into the package, whatever else a build folder installs.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};programs;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The quirnel3 developers <quirnel3@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "reverse Polish calculator for complex numbers, and its save-file editor
quirnel3 is a text-mode calculator in reverse Polish notation whose operands
are complex numbers: a ten-entry stack, 51 stores with labels, recorded
programs replayed with pauses for fresh data, and a 2042-byte save file.
plovan3 is a menu-driven editor of those save files. Both run in an 80x25
terminal or, with standard input from a pipe, from a script.")
# The library dependencies (the C++ runtime, ncurses) are read from the programs themselves.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
