# Cross-building for s390x, big-endian, with Debian's cross compiler
# (g++-s390x-linux-gnu), for the engine, the archive, the two tools and their
# tests (-DDRUVELO_GAME=OFF). GMP and GoogleTest for s390x come from a folder
# of their own, DRUVELO_CROSS_ROOT, laid out as /usr is (.ci/arch fills it).
# Everything is linked statically, so that qemu-s390x-static runs the
# programs without a system of that architecture; ctest and the tests start
# them through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x-static)

set(DRUVELO_CROSS_ROOT "" CACHE PATH "The folder that holds GMP and GoogleTest for s390x, as /usr would")
# Builds that the toolchain file starts itself (try_compile) see the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DRUVELO_CROSS_ROOT)
set(CMAKE_FIND_ROOT_PATH ${DRUVELO_CROSS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# gmp.h is in the architecture's own include folder, beside gmpxx.h's.
if(DRUVELO_CROSS_ROOT)
  set(CMAKE_CXX_FLAGS_INIT "-isystem ${DRUVELO_CROSS_ROOT}/usr/include/s390x-linux-gnu")
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
