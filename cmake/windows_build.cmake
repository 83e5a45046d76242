# The engine's Windows form as part of the desktop build (cmake/cross_build.cmake), in
# <build>/windows: tsumugi.exe, tsumugi-arc.exe and tsumugi-lint.exe, which
# `tsumugi-arc bundle --windows` packs and the Windows test runs under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/cross_build.cmake)
tsumugi_cross_build(windows)
