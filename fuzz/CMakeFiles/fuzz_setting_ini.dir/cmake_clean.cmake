file(REMOVE_RECURSE
  "CMakeFiles/fuzz_setting_ini.dir/app/setting_ini_fuzz.cpp.o"
  "CMakeFiles/fuzz_setting_ini.dir/app/setting_ini_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_setting_ini.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_setting_ini.dir/replay_main.cpp.o.d"
  "fuzz_setting_ini"
  "fuzz_setting_ini.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_setting_ini.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
