# The libraries every cross form of the engine links (the web's and Windows'), each built from its
# Debian source package by cmake/third_party.cmake, only what the engine uses of each. Included
# by cmake/web_libraries.cmake and cmake/windows_libraries.cmake, which set before it:
#   cross_type_sizes     type sizes for the packages whose checks cannot run the target's programs
#   cross_mpg123_args    more arguments of mpg123's build
#   cross_sdl_libraries  SDL's libraries in link order
# and add FFmpeg, whose configuration is each target's own.
set(prefix ${TSUMUGI_THIRD_PARTY_PREFIX})
tsumugi_debian_library(zlib PACKAGE zlib
  OWN_CMAKE ${CMAKE_CURRENT_LIST_DIR}/third_party/zlib
  LIBRARIES libz.a)
tsumugi_debian_library(png PACKAGE libpng1.6 DEPENDS zlib
  CMAKE -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON
        -DZLIB_INCLUDE_DIR=${prefix}/include -DZLIB_LIBRARY=${prefix}/lib/libz.a
  LIBRARIES libpng16.a)
# FreeType takes the same zlib (its own copy would clash with it at link time).
tsumugi_debian_library(freetype PACKAGE freetype DEPENDS zlib
  CMAKE -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR=${prefix}/include -DZLIB_LIBRARY=${prefix}/lib/libz.a
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON
        -DFT_DISABLE_BROTLI=ON
  LIBRARIES libfreetype.a INCLUDE_DIRS freetype2)
tsumugi_debian_library(ogg PACKAGE libogg
  CMAKE -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF ${cross_type_sizes}
  LIBRARIES libogg.a)
tsumugi_debian_library(vorbis PACKAGE libvorbis DEPENDS ogg
  CMAKE -DOGG_ROOT=${prefix} -DOGG_INCLUDE_DIR=${prefix}/include -DOGG_LIBRARY=${prefix}/lib/libogg.a
  LIBRARIES libvorbisfile.a libvorbisenc.a libvorbis.a)
tsumugi_debian_library(mpg123 PACKAGE mpg123 SUBDIR ports/cmake
  CMAKE -DBUILD_LIBOUT123=OFF -DBUILD_PROGRAMS=OFF -DNETWORK=OFF ${cross_type_sizes}
        ${cross_mpg123_args}
  LIBRARIES libmpg123.a)
tsumugi_debian_library(sndfile PACKAGE libsndfile
  CMAKE -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_REGTEST=OFF
        -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF
        -DENABLE_PACKAGE_CONFIG=OFF -DINSTALL_PKGCONFIG_MODULE=OFF
  LIBRARIES libsndfile.a)
tsumugi_debian_library(sdl2 PACKAGE libsdl2
  CMAKE -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  LIBRARIES ${cross_sdl_libraries} INCLUDE_DIRS SDL2)
tsumugi_debian_library(imgui PACKAGE imgui DEPENDS sdl2
  OWN_CMAKE ${CMAKE_CURRENT_LIST_DIR}/third_party/imgui -DSDL2_INCLUDE=${prefix}/include/SDL2
  LIBRARIES libimgui.a INCLUDE_DIRS imgui)
