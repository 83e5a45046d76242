# The libraries the web form of the engine links, each built from its Debian source package
# (cmake/third_party.cmake), and only what the engine uses of each.
include(${CMAKE_CURRENT_LIST_DIR}/third_party.cmake)

set(prefix ${TSUMUGI_THIRD_PARTY_PREFIX})
# check_type_size cannot read sizes out of Emscripten's programs (they are in the .wasm beside
# the .js it looks at): the packages that ask get WebAssembly's (32-bit long and pointers).
set(wasm_type_sizes -DINT16_SIZE=2 -DUINT16_SIZE=2 -DU_INT16_SIZE=2 -DINT32_SIZE=4 -DUINT32_SIZE=4
    -DU_INT32_SIZE=4 -DINT64_SIZE=8 -DSHORT_SIZE=2 -DINT_SIZE=4 -DLONG_SIZE=4 -DLONG_LONG_SIZE=8
    -DSIZEOF_LONG=4 -DSIZEOF_OFF_T=8)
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
  CMAKE -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF ${wasm_type_sizes}
  LIBRARIES libogg.a)
tsumugi_debian_library(vorbis PACKAGE libvorbis DEPENDS ogg
  CMAKE -DOGG_ROOT=${prefix} -DOGG_INCLUDE_DIR=${prefix}/include -DOGG_LIBRARY=${prefix}/lib/libogg.a
  LIBRARIES libvorbisfile.a libvorbis.a)
tsumugi_debian_library(mpg123 PACKAGE mpg123 SUBDIR ports/cmake
  CMAKE -DBUILD_LIBOUT123=OFF -DBUILD_PROGRAMS=OFF -DNETWORK=OFF ${wasm_type_sizes}
        -DCMAKE_PROJECT_INCLUDE=${CMAKE_CURRENT_LIST_DIR}/third_party/mpg123_checks.cmake
  LIBRARIES libmpg123.a)
tsumugi_debian_library(sndfile PACKAGE libsndfile
  CMAKE -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_REGTEST=OFF
        -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF
        -DENABLE_PACKAGE_CONFIG=OFF -DINSTALL_PKGCONFIG_MODULE=OFF
  LIBRARIES libsndfile.a)
tsumugi_debian_library(sdl2 PACKAGE libsdl2
  CMAKE -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  LIBRARIES libSDL2.a INCLUDE_DIRS SDL2)
tsumugi_debian_library(imgui PACKAGE imgui DEPENDS sdl2
  OWN_CMAKE ${CMAKE_CURRENT_LIST_DIR}/third_party/imgui -DSDL2_INCLUDE=${prefix}/include/SDL2
  LIBRARIES libimgui.a INCLUDE_DIRS imgui)
# FFmpeg: only what the movies need: the MPEG program stream, MPEG-1 video and MPEG audio
# layer II (what tsumugi-arc's movie writer and the demo's ending use), and the scaler and
# resampler. No assembly, no threads: the page has one thread.
tsumugi_debian_library(ffmpeg PACKAGE ffmpeg
  PLAIN_CONFIGURE --enable-cross-compile --target-os=none --arch=x86_32 --cpu=generic
    --cc=emcc --cxx=em++ --ar=emar --ranlib=emranlib --nm=emnm --disable-stripping
    --disable-asm --disable-inline-asm --disable-x86asm --disable-pthreads --disable-w32threads
    --disable-os2threads --disable-network --disable-autodetect --disable-programs --disable-doc
    --disable-debug --disable-runtime-cpudetect --disable-everything
    --enable-avformat --enable-avcodec --enable-swscale --enable-swresample --enable-avutil
    --disable-avdevice --disable-avfilter --disable-postproc
    --enable-demuxer=mpegps,mpegvideo --enable-decoder=mpeg1video,mp2,mp2float
    --enable-parser=mpegvideo,mpegaudio --enable-protocol=file
  LIBRARIES libavformat.a libavcodec.a libswscale.a libswresample.a libavutil.a)
