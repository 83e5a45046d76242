# The libraries the Windows form of the engine links, each built from its Debian source package
# (cmake/third_party.cmake) as a static library, and only what the engine uses of each.
include(${CMAKE_CURRENT_LIST_DIR}/third_party.cmake)

set(cross_type_sizes)
set(cross_mpg123_args)
set(cross_sdl_libraries libSDL2main.a libSDL2.a)
include(${CMAKE_CURRENT_LIST_DIR}/cross_libraries.cmake)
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
