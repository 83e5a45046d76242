# The platform layer's Windows form (included by CMakeLists.txt when TSUMUGI_TARGET is windows):
# each NAME_windows.cpp replaces NAME.cpp or NAME_native.cpp. Like the web form it converts CP932
# with tables, maps faces to font files without fontconfig and links the movie decoders in
# (text_codec_web.cpp, font_face_map_web.cpp, movie_module_web.cpp); the
# libraries are the Windows build's own (cmake/windows_libraries.cmake).
set(from_web text_codec movie_module font_face_map file_watch)
foreach(source ${platform_sources})
  get_filename_component(name ${source} NAME_WE)
  if(name MATCHES "^(.*)_windows$")
    list(REMOVE_ITEM platform_sources ${CMAKE_CURRENT_SOURCE_DIR}/${CMAKE_MATCH_1}.cpp
                                       ${CMAKE_CURRENT_SOURCE_DIR}/${CMAKE_MATCH_1}_native.cpp)
  elseif(name MATCHES "^(.*)_web$")
    if(CMAKE_MATCH_1 IN_LIST from_web)
      list(REMOVE_ITEM platform_sources ${CMAKE_CURRENT_SOURCE_DIR}/${CMAKE_MATCH_1}.cpp
                                         ${CMAKE_CURRENT_SOURCE_DIR}/${CMAKE_MATCH_1}_native.cpp)
    else()
      list(REMOVE_ITEM platform_sources ${source})
    endif()
  endif()
endforeach()

include(${CMAKE_CURRENT_SOURCE_DIR}/cross_library.cmake)
target_link_libraries(tsumugi_platform PRIVATE third_party::imgui third_party::freetype third_party::png
  third_party::mpg123 third_party::sndfile third_party::ffmpeg third_party::zlib)
# SDL's headers for the platform's sources; SDLmain and SDL for the programs (SDLmain's WinMain
# calls the engine's main).
target_link_libraries(tsumugi_platform PUBLIC third_party::sdl2 ${TSUMUGI_WINDOWS_SYSTEM_LIBRARIES})
find_package(Threads REQUIRED)
target_link_libraries(tsumugi_platform PUBLIC Threads::Threads)
