file(REMOVE_RECURSE
  "CMakeFiles/fuzz_mp3_header.dir/audio/mp3_header_fuzz.cpp.o"
  "CMakeFiles/fuzz_mp3_header.dir/audio/mp3_header_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_mp3_header.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_mp3_header.dir/replay_main.cpp.o.d"
  "fuzz_mp3_header"
  "fuzz_mp3_header.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_mp3_header.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
