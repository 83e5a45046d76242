
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/audio/acm_converter.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/acm_converter.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/acm_converter.cpp.o.d"
  "/work/wt/win/src/audio/app_sound.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/app_sound.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/app_sound.cpp.o.d"
  "/work/wt/win/src/audio/movie_mci_player.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/movie_mci_player.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/movie_mci_player.cpp.o.d"
  "/work/wt/win/src/audio/movie_playback.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/movie_playback.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/movie_playback.cpp.o.d"
  "/work/wt/win/src/audio/movie_player.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/movie_player.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/movie_player.cpp.o.d"
  "/work/wt/win/src/audio/movie_sound.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/movie_sound.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/movie_sound.cpp.o.d"
  "/work/wt/win/src/audio/movie_stream_player.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/movie_stream_player.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/movie_stream_player.cpp.o.d"
  "/work/wt/win/src/audio/mp3_header.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/mp3_header.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/mp3_header.cpp.o.d"
  "/work/wt/win/src/audio/mp3_stream.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/mp3_stream.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/mp3_stream.cpp.o.d"
  "/work/wt/win/src/audio/multimedia_timer.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/multimedia_timer.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/multimedia_timer.cpp.o.d"
  "/work/wt/win/src/audio/ogg_vorbis.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/ogg_vorbis.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/ogg_vorbis.cpp.o.d"
  "/work/wt/win/src/audio/riff_reader.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/riff_reader.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/riff_reader.cpp.o.d"
  "/work/wt/win/src/audio/script_channels.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/script_channels.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/script_channels.cpp.o.d"
  "/work/wt/win/src/audio/sound_buffer.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_buffer.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_buffer.cpp.o.d"
  "/work/wt/win/src/audio/sound_buffer_create.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_buffer_create.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_buffer_create.cpp.o.d"
  "/work/wt/win/src/audio/sound_buffer_stream.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_buffer_stream.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_buffer_stream.cpp.o.d"
  "/work/wt/win/src/audio/sound_channel.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_channel.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_channel.cpp.o.d"
  "/work/wt/win/src/audio/sound_channel_fade.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_channel_fade.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_channel_fade.cpp.o.d"
  "/work/wt/win/src/audio/sound_manager.cpp" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_manager.cpp.o" "gcc" "src/audio/CMakeFiles/tsumugi_audio.dir/sound_manager.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/graphics/CMakeFiles/tsumugi_graphics.dir/DependInfo.cmake"
  "/work/wt/win/src/resources/CMakeFiles/tsumugi_resources.dir/DependInfo.cmake"
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
