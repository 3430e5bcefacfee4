# Shared part of the toolchain files beside it: a cross build with Debian's cross compiler for
# QX_CROSS_TRIPLE (set by the including file) and its libraries under /usr/<triple>. Programs
# built this way run on this machine under qemu-user, which CMake is told of, so that
# `cmake -E env` and add_test run them through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QX_CROSS_PROCESSOR})
set(CMAKE_CXX_COMPILER ${QX_CROSS_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${QX_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QX_CROSS_EMULATOR} -L /usr/${QX_CROSS_TRIPLE})
