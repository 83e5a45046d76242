# The libraries the web form of the engine links, each built from its Debian source package
# (cmake/third_party.cmake), and only what the engine uses of each.
include(${CMAKE_CURRENT_LIST_DIR}/third_party.cmake)

set(prefix ${TSUMUGI_THIRD_PARTY_PREFIX})
# check_type_size cannot read sizes out of Emscripten's programs (they are in the .wasm beside
# the .js it looks at): the packages that ask get WebAssembly's (32-bit long and pointers).
set(wasm_type_sizes -DINT16_SIZE=2 -DUINT16_SIZE=2 -DU_INT16_SIZE=2 -DINT32_SIZE=4 -DUINT32_SIZE=4
    -DU_INT32_SIZE=4 -DINT64_SIZE=8 -DSHORT_SIZE=2 -DINT_SIZE=4 -DLONG_SIZE=4 -DLONG_LONG_SIZE=8
    -DSIZEOF_LONG=4 -DSIZEOF_OFF_T=8)
set(cross_type_sizes ${wasm_type_sizes})
set(cross_mpg123_args -DCMAKE_PROJECT_INCLUDE=${CMAKE_CURRENT_LIST_DIR}/third_party/mpg123_checks.cmake)
set(cross_sdl_libraries libSDL2.a)
include(${CMAKE_CURRENT_LIST_DIR}/cross_libraries.cmake)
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
