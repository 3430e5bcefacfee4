# Cross build for IBM Z (s390x), big-endian, 128-bit long double:
#   cmake -S . -B build-s390x-linux-gnu -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x-linux-gnu.cmake -DQX_CURSES=OFF
set(QX_CROSS_TRIPLE s390x-linux-gnu)
set(QX_CROSS_PROCESSOR s390x)
set(QX_CROSS_EMULATOR qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
