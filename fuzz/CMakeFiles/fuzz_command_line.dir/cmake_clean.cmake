file(REMOVE_RECURSE
  "CMakeFiles/fuzz_command_line.dir/app/command_line_fuzz.cpp.o"
  "CMakeFiles/fuzz_command_line.dir/app/command_line_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_command_line.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_command_line.dir/replay_main.cpp.o.d"
  "fuzz_command_line"
  "fuzz_command_line.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_command_line.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
