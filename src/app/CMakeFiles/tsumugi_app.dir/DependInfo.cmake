
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/app/command_line.cpp" "src/app/CMakeFiles/tsumugi_app.dir/command_line.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/command_line.cpp.o.d"
  "/work/wt/win/src/app/crt_random.cpp" "src/app/CMakeFiles/tsumugi_app.dir/crt_random.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/crt_random.cpp.o.d"
  "/work/wt/win/src/app/error_log.cpp" "src/app/CMakeFiles/tsumugi_app.dir/error_log.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/error_log.cpp.o.d"
  "/work/wt/win/src/app/game_config.cpp" "src/app/CMakeFiles/tsumugi_app.dir/game_config.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/game_config.cpp.o.d"
  "/work/wt/win/src/app/handler_list.cpp" "src/app/CMakeFiles/tsumugi_app.dir/handler_list.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/handler_list.cpp.o.d"
  "/work/wt/win/src/app/install_paths.cpp" "src/app/CMakeFiles/tsumugi_app.dir/install_paths.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/install_paths.cpp.o.d"
  "/work/wt/win/src/app/installed_demo.cpp" "src/app/CMakeFiles/tsumugi_app.dir/installed_demo.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/installed_demo.cpp.o.d"
  "/work/wt/win/src/app/mouse.cpp" "src/app/CMakeFiles/tsumugi_app.dir/mouse.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/mouse.cpp.o.d"
  "/work/wt/win/src/app/nva_window.cpp" "src/app/CMakeFiles/tsumugi_app.dir/nva_window.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/nva_window.cpp.o.d"
  "/work/wt/win/src/app/player_settings.cpp" "src/app/CMakeFiles/tsumugi_app.dir/player_settings.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/player_settings.cpp.o.d"
  "/work/wt/win/src/app/setting_ini.cpp" "src/app/CMakeFiles/tsumugi_app.dir/setting_ini.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/setting_ini.cpp.o.d"
  "/work/wt/win/src/app/system_data.cpp" "src/app/CMakeFiles/tsumugi_app.dir/system_data.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/system_data.cpp.o.d"
  "/work/wt/win/src/app/system_data_limits.cpp" "src/app/CMakeFiles/tsumugi_app.dir/system_data_limits.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/system_data_limits.cpp.o.d"
  "/work/wt/win/src/app/task.cpp" "src/app/CMakeFiles/tsumugi_app.dir/task.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/task.cpp.o.d"
  "/work/wt/win/src/app/task_list.cpp" "src/app/CMakeFiles/tsumugi_app.dir/task_list.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/task_list.cpp.o.d"
  "/work/wt/win/src/app/timed_wait.cpp" "src/app/CMakeFiles/tsumugi_app.dir/timed_wait.cpp.o" "gcc" "src/app/CMakeFiles/tsumugi_app.dir/timed_wait.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
