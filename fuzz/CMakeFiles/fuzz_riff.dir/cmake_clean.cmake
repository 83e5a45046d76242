file(REMOVE_RECURSE
  "CMakeFiles/fuzz_riff.dir/audio/riff_fuzz.cpp.o"
  "CMakeFiles/fuzz_riff.dir/audio/riff_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_riff.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_riff.dir/replay_main.cpp.o.d"
  "fuzz_riff"
  "fuzz_riff.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_riff.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
