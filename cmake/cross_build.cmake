# A cross form of the engine as part of the desktop build: a build of its own in <build>/NAME,
# configured with cmake/toolchains/NAME.cmake, built at the same time as the rest (its make shares
# the build's job slots). Its libraries are built once in <build>/NAME/third_party/; afterwards
# only the engine's changed files are compiled again.
#   tsumugi_cross_build(NAME [ENV VAR=VALUE...])   ENV: what its build steps run with
include_guard(GLOBAL)
include(ExternalProject)
function(tsumugi_cross_build name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENV")
  ExternalProject_Add(${name}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/${name}
    STAMP_DIR ${PROJECT_BINARY_DIR}/${name}-stamp
    TMP_DIR ${PROJECT_BINARY_DIR}/${name}-stamp/tmp
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/${name}.cmake
               -DCMAKE_BUILD_TYPE=Release
    BUILD_COMMAND ${CMAKE_COMMAND} -E env ${arg_ENV} $(MAKE) -C ${PROJECT_BINARY_DIR}/${name}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    LOG_CONFIGURE ON LOG_OUTPUT_ON_FAILURE ON)
endfunction()
