file(REMOVE_RECURSE
  "CMakeFiles/test_app.dir/app/command_line_test.cpp.o"
  "CMakeFiles/test_app.dir/app/command_line_test.cpp.o.d"
  "CMakeFiles/test_app.dir/app/error_log_test.cpp.o"
  "CMakeFiles/test_app.dir/app/error_log_test.cpp.o.d"
  "CMakeFiles/test_app.dir/app/handler_list_test.cpp.o"
  "CMakeFiles/test_app.dir/app/handler_list_test.cpp.o.d"
  "CMakeFiles/test_app.dir/app/player_settings_test.cpp.o"
  "CMakeFiles/test_app.dir/app/player_settings_test.cpp.o.d"
  "CMakeFiles/test_app.dir/app/setting_ini_test.cpp.o"
  "CMakeFiles/test_app.dir/app/setting_ini_test.cpp.o.d"
  "CMakeFiles/test_app.dir/app/system_data_test.cpp.o"
  "CMakeFiles/test_app.dir/app/system_data_test.cpp.o.d"
  "CMakeFiles/test_app.dir/app/task_list_test.cpp.o"
  "CMakeFiles/test_app.dir/app/task_list_test.cpp.o.d"
  "CMakeFiles/test_app.dir/app/timed_wait_test.cpp.o"
  "CMakeFiles/test_app.dir/app/timed_wait_test.cpp.o.d"
  "test_app"
  "test_app.pdb"
  "test_app[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
