file(REMOVE_RECURSE
  "CMakeFiles/fuzz_read_flags.dir/persist/read_flags_fuzz.cpp.o"
  "CMakeFiles/fuzz_read_flags.dir/persist/read_flags_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_read_flags.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_read_flags.dir/replay_main.cpp.o.d"
  "fuzz_read_flags"
  "fuzz_read_flags.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_read_flags.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
