file(REMOVE_RECURSE
  "CMakeFiles/fuzz_picture_convert.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_picture_convert.dir/replay_main.cpp.o.d"
  "CMakeFiles/fuzz_picture_convert.dir/resources/picture_convert_fuzz.cpp.o"
  "CMakeFiles/fuzz_picture_convert.dir/resources/picture_convert_fuzz.cpp.o.d"
  "fuzz_picture_convert"
  "fuzz_picture_convert.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_picture_convert.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
