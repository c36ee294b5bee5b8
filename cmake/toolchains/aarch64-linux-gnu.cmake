# 64-bit ARM Linux (g++-aarch64-linux-gnu); tests run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(INK_CROSS_TRIPLET aarch64-linux-gnu)
set(INK_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
# aarch64 fuses multiplies and adds by default; the tests compare with figures recorded on
# x86-64, where nothing is fused, so keep every rounding step as written.
set(CMAKE_CXX_FLAGS_INIT "-ffp-contract=off")
