file(REMOVE_RECURSE
  "CMakeFiles/test_script.dir/script/choice_select_test.cpp.o"
  "CMakeFiles/test_script.dir/script/choice_select_test.cpp.o.d"
  "CMakeFiles/test_script.dir/script/jumps_test.cpp.o"
  "CMakeFiles/test_script.dir/script/jumps_test.cpp.o.d"
  "CMakeFiles/test_script.dir/script/pre_scan_test.cpp.o"
  "CMakeFiles/test_script.dir/script/pre_scan_test.cpp.o.d"
  "CMakeFiles/test_script.dir/script/record_commands_test.cpp.o"
  "CMakeFiles/test_script.dir/script/record_commands_test.cpp.o.d"
  "CMakeFiles/test_script.dir/script/save_image_test.cpp.o"
  "CMakeFiles/test_script.dir/script/save_image_test.cpp.o.d"
  "CMakeFiles/test_script.dir/script/sound_commands_test.cpp.o"
  "CMakeFiles/test_script.dir/script/sound_commands_test.cpp.o.d"
  "CMakeFiles/test_script.dir/script/statement_parser_test.cpp.o"
  "CMakeFiles/test_script.dir/script/statement_parser_test.cpp.o.d"
  "CMakeFiles/test_script.dir/script/variables_test.cpp.o"
  "CMakeFiles/test_script.dir/script/variables_test.cpp.o.d"
  "CMakeFiles/test_script.dir/script/weather_restore_test.cpp.o"
  "CMakeFiles/test_script.dir/script/weather_restore_test.cpp.o.d"
  "test_script"
  "test_script.pdb"
  "test_script[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_script.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
