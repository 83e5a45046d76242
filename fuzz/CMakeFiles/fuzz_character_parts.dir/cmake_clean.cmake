file(REMOVE_RECURSE
  "CMakeFiles/fuzz_character_parts.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_character_parts.dir/replay_main.cpp.o.d"
  "CMakeFiles/fuzz_character_parts.dir/script/character_parts_fuzz.cpp.o"
  "CMakeFiles/fuzz_character_parts.dir/script/character_parts_fuzz.cpp.o.d"
  "fuzz_character_parts"
  "fuzz_character_parts.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_character_parts.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
