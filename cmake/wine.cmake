# The Windows programs of a cross build run under Wine wherever the build
# runs them itself: data.dat is packed by druvelo-data.exe, and ctest starts
# every test program through the same script (build-windows/wine-run), as a
# build for s390x runs them through qemu. The script gives them a Wine prefix
# of the build's own, made on first use, and finds their DLLs where they were
# built: Qt, SDL and GMP in the toolchain's prefix, the compiler's runtime in
# Debian's MinGW folders.
find_program(DRUVELO_WINE wine)
if(NOT DRUVELO_WINE)
  message(FATAL_ERROR "wine is missing: the Windows build runs its programs under it (scripts/setup windows)")
endif()
set(DRUVELO_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "The Wine prefix the build's programs run in")
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE DRUVELO_RUNTIME_DLL OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(DRUVELO_RUNTIME_DIR ${DRUVELO_RUNTIME_DLL} DIRECTORY)
# Wine names this machine's root Z:.
set(DRUVELO_WINEPATH "")
set(separator "")
foreach(folder ${DRUVELO_WINDOWS_PREFIX}/bin ${DRUVELO_RUNTIME_DIR} /usr/x86_64-w64-mingw32/lib)
  string(REPLACE "/" "\\" folder "Z:${folder}")
  set(DRUVELO_WINEPATH "${DRUVELO_WINEPATH}${separator}${folder}")
  set(separator ";")
endforeach()
string(REPLACE "/" "\\" DRUVELO_QT_PLUGINS "Z:${DRUVELO_WINDOWS_PREFIX}/plugins")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
