file(REMOVE_RECURSE
  "CMakeFiles/fuzz_debug_ini.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_debug_ini.dir/replay_main.cpp.o.d"
  "CMakeFiles/fuzz_debug_ini.dir/state/debug_ini_fuzz.cpp.o"
  "CMakeFiles/fuzz_debug_ini.dir/state/debug_ini_fuzz.cpp.o.d"
  "fuzz_debug_ini"
  "fuzz_debug_ini.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_debug_ini.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
