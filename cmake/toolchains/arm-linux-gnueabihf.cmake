# 32-bit ARM Linux, hard float (g++-arm-linux-gnueabihf); tests run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(INK_CROSS_TRIPLET arm-linux-gnueabihf)
set(INK_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
