# 32-bit ARM Linux, hard float (g++-arm-linux-gnueabihf); tests run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(INK_CROSS_TRIPLET arm-linux-gnueabihf)
set(INK_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
# GCC notes that the argument passing of some types changed in GCC 7.1: it matters only
# when linking code built by older compilers, which this build never does.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
