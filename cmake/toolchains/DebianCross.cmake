# What both ARM toolchain files share: Debian's cross compiler for INK_CROSS_TRIPLET
# (g++-<triplet>), its sysroot, and qemu-user to run the unit tests through ctest.
# Header-only dependencies (Eigen) come from the host; GoogleTest is built from its
# sources (/usr/src/googletest) for the target.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${INK_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${INK_CROSS_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${INK_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${INK_QEMU} -L /usr/${INK_CROSS_TRIPLET})
