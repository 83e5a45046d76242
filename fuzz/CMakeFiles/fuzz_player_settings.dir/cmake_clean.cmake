file(REMOVE_RECURSE
  "CMakeFiles/fuzz_player_settings.dir/app/player_settings_fuzz.cpp.o"
  "CMakeFiles/fuzz_player_settings.dir/app/player_settings_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_player_settings.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_player_settings.dir/replay_main.cpp.o.d"
  "fuzz_player_settings"
  "fuzz_player_settings.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_player_settings.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
