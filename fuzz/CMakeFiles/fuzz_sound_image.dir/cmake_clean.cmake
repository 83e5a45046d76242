file(REMOVE_RECURSE
  "CMakeFiles/fuzz_sound_image.dir/audio/sound_image_fuzz.cpp.o"
  "CMakeFiles/fuzz_sound_image.dir/audio/sound_image_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_sound_image.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_sound_image.dir/replay_main.cpp.o.d"
  "fuzz_sound_image"
  "fuzz_sound_image.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_sound_image.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
