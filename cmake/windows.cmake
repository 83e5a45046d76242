# The Windows form: the engine and the tools (tsumugi.exe, tsumugi-arc.exe, tsumugi-lint.exe)
# cross-compiled with Debian's MinGW-w64, every library linked in statically (no DLLs to ship).
# Configured by cmake/toolchains/windows.cmake, from the desktop build's windows target or by hand:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/windows.cmake
include(${CMAKE_CURRENT_LIST_DIR}/windows_libraries.cmake)
add_link_options(-static -static-libgcc -static-libstdc++)
add_subdirectory(src)
set(TSUMUGI_DEMO OFF)
add_subdirectory(tools/demo-assets)  # the Ogg Vorbis encoder of tsumugi-arc build
add_subdirectory(tools/lint)
add_subdirectory(tools/arc)
