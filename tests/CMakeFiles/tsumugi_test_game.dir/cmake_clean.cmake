file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_test_game.dir/support/test_game.cpp.o"
  "CMakeFiles/tsumugi_test_game.dir/support/test_game.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_test_game.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
