file(REMOVE_RECURSE
  "CMakeFiles/fuzz_system_data.dir/persist/system_data_fuzz.cpp.o"
  "CMakeFiles/fuzz_system_data.dir/persist/system_data_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_system_data.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_system_data.dir/replay_main.cpp.o.d"
  "fuzz_system_data"
  "fuzz_system_data.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_system_data.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
