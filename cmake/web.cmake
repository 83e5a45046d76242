# The web form: the engine compiled by Emscripten into tsumugi.js and tsumugi.wasm, with the
# page that runs it (see docs/web.md). Configured by cmake/toolchains/web.cmake, from the
# desktop build's web target or by hand:
#   cmake -S . -B build/web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/web.cmake
include(${CMAKE_CURRENT_LIST_DIR}/web_libraries.cmake)
# The link step runs Emscripten's JavaScript optimiser (see the toolchain file).
list(JOIN TSUMUGI_TARGET_ENV " " link_env)
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env ${link_env}")
# WebAssembly SIMD: the compiler vectorises loops with it, and the blend kernels' SSE2 forms
# compile through Emscripten's SSE2 headers (docs/web.md, docs/performance.md).
add_compile_options(-msimd128 -msse2)
add_subdirectory(src)
