file(REMOVE_RECURSE
  "CMakeFiles/fuzz_script_parse.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_script_parse.dir/replay_main.cpp.o.d"
  "CMakeFiles/fuzz_script_parse.dir/script/script_parse_fuzz.cpp.o"
  "CMakeFiles/fuzz_script_parse.dir/script/script_parse_fuzz.cpp.o.d"
  "fuzz_script_parse"
  "fuzz_script_parse.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_script_parse.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
