file(REMOVE_RECURSE
  "CMakeFiles/fuzz_bmp.dir/graphics/bmp_fuzz.cpp.o"
  "CMakeFiles/fuzz_bmp.dir/graphics/bmp_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_bmp.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_bmp.dir/replay_main.cpp.o.d"
  "fuzz_bmp"
  "fuzz_bmp.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_bmp.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
