
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/tests/audio/movie_sound_test.cpp" "tests/CMakeFiles/test_audio.dir/audio/movie_sound_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/movie_sound_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_audio.dir/audio/movie_sound_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/movie_sound_test.cpp.o.d"
  "/work/wt/win/tests/audio/mp3_decoder_test.cpp" "tests/CMakeFiles/test_audio.dir/audio/mp3_decoder_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/mp3_decoder_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_audio.dir/audio/mp3_decoder_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/mp3_decoder_test.cpp.o.d"
  "/work/wt/win/tests/audio/ogg_vorbis_test.cpp" "tests/CMakeFiles/test_audio.dir/audio/ogg_vorbis_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/ogg_vorbis_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_audio.dir/audio/ogg_vorbis_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/ogg_vorbis_test.cpp.o.d"
  "/work/wt/win/tests/audio/sound_buffer_test.cpp" "tests/CMakeFiles/test_audio.dir/audio/sound_buffer_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/sound_buffer_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_audio.dir/audio/sound_buffer_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/sound_buffer_test.cpp.o.d"
  "/work/wt/win/tests/audio/sound_channel_test.cpp" "tests/CMakeFiles/test_audio.dir/audio/sound_channel_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/sound_channel_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_audio.dir/audio/sound_channel_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/sound_channel_test.cpp.o.d"
  "/work/wt/win/tests/audio/sound_thread_test.cpp" "tests/CMakeFiles/test_audio.dir/audio/sound_thread_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/sound_thread_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_audio.dir/audio/sound_thread_test.cpp.o" "gcc" "tests/CMakeFiles/test_audio.dir/audio/sound_thread_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/audio/CMakeFiles/tsumugi_audio.dir/DependInfo.cmake"
  "/work/wt/win/tests/CMakeFiles/tsumugi_sound_fixtures.dir/DependInfo.cmake"
  "/work/wt/win/tools/movie-writer/CMakeFiles/tsumugi_movie_writer.dir/DependInfo.cmake"
  "/work/wt/win/src/graphics/CMakeFiles/tsumugi_graphics.dir/DependInfo.cmake"
  "/work/wt/win/src/resources/CMakeFiles/tsumugi_resources.dir/DependInfo.cmake"
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
