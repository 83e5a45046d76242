file(REMOVE_RECURSE
  "CMakeFiles/test_screens.dir/screens/extra_modes_test.cpp.o"
  "CMakeFiles/test_screens.dir/screens/extra_modes_test.cpp.o.d"
  "CMakeFiles/test_screens.dir/screens/game_title_test.cpp.o"
  "CMakeFiles/test_screens.dir/screens/game_title_test.cpp.o.d"
  "CMakeFiles/test_screens.dir/screens/option_dialog_test.cpp.o"
  "CMakeFiles/test_screens.dir/screens/option_dialog_test.cpp.o.d"
  "test_screens"
  "test_screens.pdb"
  "test_screens[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_screens.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
