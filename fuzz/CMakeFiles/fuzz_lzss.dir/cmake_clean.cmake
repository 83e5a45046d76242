file(REMOVE_RECURSE
  "CMakeFiles/fuzz_lzss.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_lzss.dir/replay_main.cpp.o.d"
  "CMakeFiles/fuzz_lzss.dir/resources/lzss_fuzz.cpp.o"
  "CMakeFiles/fuzz_lzss.dir/resources/lzss_fuzz.cpp.o.d"
  "fuzz_lzss"
  "fuzz_lzss.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_lzss.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
