# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers. The
# -posix ones: their thread model has std::thread, std::mutex and std::async,
# which the hint needs (the -win32 model has none of them). tools/windows/
# toolchain builds Qt, SDL2, SDL2_mixer, GMP and GoogleTest with this file into
# a prefix of their own; the game then configures with that prefix's
# lib/cmake/Qt6/qt.toolchain.cmake, which loads this file in turn.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The prefix the toolchain was built into, searched as the compiler's own
# folder is: the libraries built for Windows and nothing of this machine's.
set(DRUVELO_WINDOWS_PREFIX "" CACHE PATH "The folder that holds Qt, SDL2, SDL2_mixer, GMP and GoogleTest for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DRUVELO_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${DRUVELO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
