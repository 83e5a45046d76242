file(REMOVE_RECURSE
  "CMakeFiles/fuzz_save_restore.dir/game/save_restore_fuzz.cpp.o"
  "CMakeFiles/fuzz_save_restore.dir/game/save_restore_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_save_restore.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_save_restore.dir/replay_main.cpp.o.d"
  "fuzz_save_restore"
  "fuzz_save_restore.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_save_restore.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
