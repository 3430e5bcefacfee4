# Cross build for 64-bit Arm (arm64), little-endian, 128-bit long double:
#   cmake -S . -B build-aarch64-linux-gnu -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake -DQX_CURSES=OFF
set(QX_CROSS_TRIPLE aarch64-linux-gnu)
set(QX_CROSS_PROCESSOR aarch64)
set(QX_CROSS_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
