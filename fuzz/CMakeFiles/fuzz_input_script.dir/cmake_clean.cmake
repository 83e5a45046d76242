file(REMOVE_RECURSE
  "CMakeFiles/fuzz_input_script.dir/platform/input_script_fuzz.cpp.o"
  "CMakeFiles/fuzz_input_script.dir/platform/input_script_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_input_script.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_input_script.dir/replay_main.cpp.o.d"
  "fuzz_input_script"
  "fuzz_input_script.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_input_script.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
