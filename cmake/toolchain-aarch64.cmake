# Cross-builds the game for 64-bit ARM Linux with Debian's cross compiler and the
# arm64 libraries that scripts/setup arm64 installs beside the native ones
# (multiarch: /usr/lib/aarch64-linux-gnu). Built programs run under qemu-user,
# which is how CTest and test discovery start them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries that cannot be installed beside their native twin are unpacked into
# build/arm64-root by scripts/setup; the system itself comes first.
set(PLATE_ARM64_ROOT ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-root)
cmake_path(NORMAL_PATH PLATE_ARM64_ROOT)
set(CMAKE_FIND_ROOT_PATH / ${PLATE_ARM64_ROOT} /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The wrapper reads only the arm64 .pc files.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")

# The arm64 loader and libraries are installed system-wide, so qemu needs no -L.
# -R keeps the whole guest address space below 4 GiB: spread over the 64-bit
# one, as qemu lays it out by default, Mesa's llvmpipe crashes in the code it
# generates (a load through a pointer into an unmapped page), while with the
# reservation every drawing test passes. The tests' programs fit well inside.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -R 0xf0000000)
