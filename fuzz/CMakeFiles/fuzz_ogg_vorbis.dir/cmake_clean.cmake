file(REMOVE_RECURSE
  "CMakeFiles/fuzz_ogg_vorbis.dir/audio/ogg_vorbis_fuzz.cpp.o"
  "CMakeFiles/fuzz_ogg_vorbis.dir/audio/ogg_vorbis_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_ogg_vorbis.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_ogg_vorbis.dir/replay_main.cpp.o.d"
  "fuzz_ogg_vorbis"
  "fuzz_ogg_vorbis.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_ogg_vorbis.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
