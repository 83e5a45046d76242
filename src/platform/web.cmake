# The platform layer's web form (included by CMakeLists.txt when TSUMUGI_TARGET is web): each
# NAME_web.cpp replaces NAME.cpp or NAME_native.cpp; the libraries are the web build's own
# (cmake/web_libraries.cmake); FFmpeg's movie decoders are linked in, not loaded as a module.
foreach(web ${platform_sources})
  if(web MATCHES "^(.*)_web\\.cpp$")
    list(REMOVE_ITEM platform_sources ${CMAKE_MATCH_1}.cpp ${CMAKE_MATCH_1}_native.cpp)
  endif()
endforeach()
list(FILTER platform_sources EXCLUDE REGEX "_native\\.cpp$")

include(${CMAKE_CURRENT_SOURCE_DIR}/cross_library.cmake)
target_link_libraries(tsumugi_platform PRIVATE third_party::sdl2 third_party::imgui third_party::freetype
  third_party::png third_party::mpg123 third_party::sndfile third_party::ffmpeg)
# How the engine runs in the page (docs/web.md): Asyncify lets the run loop and the modal loops
# wait by returning to the browser; the page's script (tsumugi-page.js) fills the in-memory file
# system, mounts IndexedDB and calls main itself, asynchronously, when the files are there.
# SDL's audio for the browser calls two helpers of Emscripten's library that a build with SDL
# from Emscripten's own ports would pull in by itself.
target_link_options(tsumugi_platform INTERFACE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sTOTAL_STACK=4194304 -sFORCE_FILESYSTEM=1 -sINVOKE_RUN=0 -sEXIT_RUNTIME=1 -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=[ccall,FS,allocateUTF8]" "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]"
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/web/sdl_helpers.js"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[tsumugi_sdl_helpers]" -lidbfs.js -lGL)

# The page and its script beside tsumugi.js and tsumugi.wasm, where tsumugi-arc web takes them.
set(page_files)
foreach(name index.html tsumugi-page.js)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/src/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/${name} ${PROJECT_BINARY_DIR}/src/${name}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/${name})
  list(APPEND page_files ${PROJECT_BINARY_DIR}/src/${name})
endforeach()
add_custom_target(tsumugi_web_page ALL DEPENDS ${page_files})
