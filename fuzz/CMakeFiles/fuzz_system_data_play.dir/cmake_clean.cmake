file(REMOVE_RECURSE
  "CMakeFiles/fuzz_system_data_play.dir/game/system_data_play_fuzz.cpp.o"
  "CMakeFiles/fuzz_system_data_play.dir/game/system_data_play_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_system_data_play.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_system_data_play.dir/replay_main.cpp.o.d"
  "fuzz_system_data_play"
  "fuzz_system_data_play.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_system_data_play.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
