file(REMOVE_RECURSE
  "CMakeFiles/tsumugi-new.dir/main.cpp.o"
  "CMakeFiles/tsumugi-new.dir/main.cpp.o.d"
  "CMakeFiles/tsumugi-new.dir/new_game.cpp.o"
  "CMakeFiles/tsumugi-new.dir/new_game.cpp.o.d"
  "CMakeFiles/tsumugi-new.dir/new_game_texts.cpp.o"
  "CMakeFiles/tsumugi-new.dir/new_game_texts.cpp.o.d"
  "tsumugi-new"
  "tsumugi-new.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi-new.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
