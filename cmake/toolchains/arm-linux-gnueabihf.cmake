# Cross build for 32-bit Arm with hardware floating point (armhf), long double = double:
#   cmake -S . -B build-arm-linux-gnueabihf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake -DQX_CURSES=OFF
set(QX_CROSS_TRIPLE arm-linux-gnueabihf)
set(QX_CROSS_PROCESSOR arm)
set(QX_CROSS_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
