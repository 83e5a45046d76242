# The libraries the Windows form of the engine links, each built from its Debian source package
# (cmake/third_party.cmake) as a static library, and only what the engine uses of each.
include(${CMAKE_CURRENT_LIST_DIR}/third_party.cmake)

set(prefix ${TSUMUGI_THIRD_PARTY_PREFIX})
tsumugi_debian_library(zlib PACKAGE zlib
  OWN_CMAKE ${CMAKE_CURRENT_LIST_DIR}/third_party/zlib
  LIBRARIES libz.a)
tsumugi_debian_library(png PACKAGE libpng1.6 DEPENDS zlib
  CMAKE -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON
        -DZLIB_INCLUDE_DIR=${prefix}/include -DZLIB_LIBRARY=${prefix}/lib/libz.a
  LIBRARIES libpng16.a)
# FreeType's gzip support takes the same zlib (its own copy would clash with it at the link).
tsumugi_debian_library(freetype PACKAGE freetype DEPENDS zlib
  CMAKE -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR=${prefix}/include -DZLIB_LIBRARY=${prefix}/lib/libz.a
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  LIBRARIES libfreetype.a INCLUDE_DIRS freetype2)
tsumugi_debian_library(ogg PACKAGE libogg
  CMAKE -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
  LIBRARIES libogg.a)
tsumugi_debian_library(vorbis PACKAGE libvorbis DEPENDS ogg
  CMAKE -DOGG_ROOT=${prefix} -DOGG_INCLUDE_DIR=${prefix}/include -DOGG_LIBRARY=${prefix}/lib/libogg.a
  LIBRARIES libvorbisfile.a libvorbisenc.a libvorbis.a)
tsumugi_debian_library(mpg123 PACKAGE mpg123 SUBDIR ports/cmake
  CMAKE -DBUILD_LIBOUT123=OFF -DBUILD_PROGRAMS=OFF -DNETWORK=OFF
  LIBRARIES libmpg123.a)
tsumugi_debian_library(sndfile PACKAGE libsndfile
  CMAKE -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_REGTEST=OFF
        -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF
        -DENABLE_PACKAGE_CONFIG=OFF -DINSTALL_PKGCONFIG_MODULE=OFF
  LIBRARIES libsndfile.a)
tsumugi_debian_library(sdl2 PACKAGE libsdl2
  CMAKE -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  LIBRARIES libSDL2main.a libSDL2.a INCLUDE_DIRS SDL2)
tsumugi_debian_library(imgui PACKAGE imgui DEPENDS sdl2
  OWN_CMAKE ${CMAKE_CURRENT_LIST_DIR}/third_party/imgui -DSDL2_INCLUDE=${prefix}/include/SDL2
  LIBRARIES libimgui.a INCLUDE_DIRS imgui)
# FFmpeg: only what the movies need (the MPEG program stream, MPEG-1 video, MPEG audio layer II,
# the scaler and the resampler), in C: the same decoders and the same results as the web form.
tsumugi_debian_library(ffmpeg PACKAGE ffmpeg
  PLAIN_CONFIGURE --enable-cross-compile --target-os=mingw32 --arch=x86_64
    --cross-prefix=x86_64-w64-mingw32- --cc=x86_64-w64-mingw32-gcc-posix --cxx=x86_64-w64-mingw32-g++-posix
    --disable-asm --disable-inline-asm --disable-x86asm --disable-network --disable-autodetect
    --disable-programs --disable-doc --disable-debug --disable-everything --disable-shared --enable-static
    --enable-avformat --enable-avcodec --enable-swscale --enable-swresample --enable-avutil
    --disable-avdevice --disable-avfilter --disable-postproc --enable-w32threads
    --enable-demuxer=mpegps,mpegvideo --enable-decoder=mpeg1video,mp2,mp2float
    --enable-parser=mpegvideo,mpegaudio --enable-protocol=file
  LIBRARIES libavformat.a libavcodec.a libswscale.a libswresample.a libavutil.a)
# SDL and FFmpeg on Windows need these system libraries.
set(TSUMUGI_WINDOWS_SYSTEM_LIBRARIES
  mingw32 setupapi winmm imm32 version ole32 oleaut32 uuid gdi32 user32 shell32 shlwapi advapi32 bcrypt ws2_32 secur32)
