# The engine's web form as part of the desktop build (cmake/cross_build.cmake), in <build>/web.
# tsumugi-arc web takes the result from <build>/web/src/.
include(${CMAKE_CURRENT_LIST_DIR}/cross_build.cmake)
tsumugi_cross_build(web ENV NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3)
