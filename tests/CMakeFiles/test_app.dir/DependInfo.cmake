
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/tests/app/command_line_test.cpp" "tests/CMakeFiles/test_app.dir/app/command_line_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/command_line_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_app.dir/app/command_line_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/command_line_test.cpp.o.d"
  "/work/wt/win/tests/app/error_log_test.cpp" "tests/CMakeFiles/test_app.dir/app/error_log_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/error_log_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_app.dir/app/error_log_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/error_log_test.cpp.o.d"
  "/work/wt/win/tests/app/handler_list_test.cpp" "tests/CMakeFiles/test_app.dir/app/handler_list_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/handler_list_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_app.dir/app/handler_list_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/handler_list_test.cpp.o.d"
  "/work/wt/win/tests/app/player_settings_test.cpp" "tests/CMakeFiles/test_app.dir/app/player_settings_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/player_settings_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_app.dir/app/player_settings_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/player_settings_test.cpp.o.d"
  "/work/wt/win/tests/app/setting_ini_test.cpp" "tests/CMakeFiles/test_app.dir/app/setting_ini_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/setting_ini_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_app.dir/app/setting_ini_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/setting_ini_test.cpp.o.d"
  "/work/wt/win/tests/app/system_data_test.cpp" "tests/CMakeFiles/test_app.dir/app/system_data_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/system_data_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_app.dir/app/system_data_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/system_data_test.cpp.o.d"
  "/work/wt/win/tests/app/task_list_test.cpp" "tests/CMakeFiles/test_app.dir/app/task_list_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/task_list_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_app.dir/app/task_list_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/task_list_test.cpp.o.d"
  "/work/wt/win/tests/app/timed_wait_test.cpp" "tests/CMakeFiles/test_app.dir/app/timed_wait_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/timed_wait_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_app.dir/app/timed_wait_test.cpp.o" "gcc" "tests/CMakeFiles/test_app.dir/app/timed_wait_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
