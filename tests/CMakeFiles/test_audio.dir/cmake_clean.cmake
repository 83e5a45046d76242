file(REMOVE_RECURSE
  "CMakeFiles/test_audio.dir/audio/movie_sound_test.cpp.o"
  "CMakeFiles/test_audio.dir/audio/movie_sound_test.cpp.o.d"
  "CMakeFiles/test_audio.dir/audio/mp3_decoder_test.cpp.o"
  "CMakeFiles/test_audio.dir/audio/mp3_decoder_test.cpp.o.d"
  "CMakeFiles/test_audio.dir/audio/ogg_vorbis_test.cpp.o"
  "CMakeFiles/test_audio.dir/audio/ogg_vorbis_test.cpp.o.d"
  "CMakeFiles/test_audio.dir/audio/sound_buffer_test.cpp.o"
  "CMakeFiles/test_audio.dir/audio/sound_buffer_test.cpp.o.d"
  "CMakeFiles/test_audio.dir/audio/sound_channel_test.cpp.o"
  "CMakeFiles/test_audio.dir/audio/sound_channel_test.cpp.o.d"
  "CMakeFiles/test_audio.dir/audio/sound_thread_test.cpp.o"
  "CMakeFiles/test_audio.dir/audio/sound_thread_test.cpp.o.d"
  "test_audio"
  "test_audio.pdb"
  "test_audio[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_audio.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
