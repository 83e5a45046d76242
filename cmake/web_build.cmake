# The engine's web form as part of the desktop build: a build of its own in <build>/web,
# configured with cmake/toolchains/web.cmake, built at the same time as the rest (its make
# shares the build's job slots). Its libraries are built once in <build>/web/third_party/;
# afterwards only the engine's changed files are compiled again. tsumugi-arc web takes the
# result from <build>/web/src/.
include(ExternalProject)
ExternalProject_Add(web
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${PROJECT_BINARY_DIR}/web
  STAMP_DIR ${PROJECT_BINARY_DIR}/web-stamp
  TMP_DIR ${PROJECT_BINARY_DIR}/web-stamp/tmp
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/web.cmake
             -DCMAKE_BUILD_TYPE=Release
  BUILD_COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
                $(MAKE) -C ${PROJECT_BINARY_DIR}/web
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  LOG_CONFIGURE ON LOG_OUTPUT_ON_FAILURE ON)
