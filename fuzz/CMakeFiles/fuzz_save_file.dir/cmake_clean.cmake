file(REMOVE_RECURSE
  "CMakeFiles/fuzz_save_file.dir/persist/save_file_fuzz.cpp.o"
  "CMakeFiles/fuzz_save_file.dir/persist/save_file_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_save_file.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_save_file.dir/replay_main.cpp.o.d"
  "fuzz_save_file"
  "fuzz_save_file.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_save_file.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
