# Cross-build for 64-bit ARM Linux with Debian's cross compiler and multiarch libraries
# (scripts/install-arm64-deps.sh installs them; scripts/test-arm64.sh builds and tests with this
# file). Qt's build-time tools (moc, rcc, qmlcachegen, qsb, ...) are the build machine's own, found
# through QT_HOST_PATH. Tests run under user-mode emulation: ctest puts the emulator in front of
# every test executable.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KEST_TARGET_TRIPLET aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${KEST_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${KEST_TARGET_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${KEST_TARGET_TRIPLET})

# The target's libraries and packages come from the multiarch folders, its programs from the build
# machine. The root folder is shared by both, so the search stays inside the target's folders
# through the library architecture above rather than a separate sysroot. Packages are also found
# where CMAKE_PREFIX_PATH says as it stands: a host built with this file finds the installed
# module in its prefix.
set(CMAKE_FIND_ROOT_PATH /usr/lib/${KEST_TARGET_TRIPLET} /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(PKG_CONFIG_EXECUTABLE ${KEST_TARGET_TRIPLET}-pkg-config CACHE FILEPATH "")

set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, for its tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

find_program(KEST_EMULATOR qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KEST_EMULATOR})

# GCC notes on aarch64 that a parameter's passing changed in GCC 10.1; it matters only to code
# mixing objects built by a GCC older than that, and the whole tree is built by one compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
