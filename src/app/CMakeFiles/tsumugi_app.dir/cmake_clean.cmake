file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_app.dir/command_line.cpp.o"
  "CMakeFiles/tsumugi_app.dir/command_line.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/crt_random.cpp.o"
  "CMakeFiles/tsumugi_app.dir/crt_random.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/error_log.cpp.o"
  "CMakeFiles/tsumugi_app.dir/error_log.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/game_config.cpp.o"
  "CMakeFiles/tsumugi_app.dir/game_config.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/handler_list.cpp.o"
  "CMakeFiles/tsumugi_app.dir/handler_list.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/install_paths.cpp.o"
  "CMakeFiles/tsumugi_app.dir/install_paths.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/installed_demo.cpp.o"
  "CMakeFiles/tsumugi_app.dir/installed_demo.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/mouse.cpp.o"
  "CMakeFiles/tsumugi_app.dir/mouse.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/nva_window.cpp.o"
  "CMakeFiles/tsumugi_app.dir/nva_window.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/setting_ini.cpp.o"
  "CMakeFiles/tsumugi_app.dir/setting_ini.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/system_data.cpp.o"
  "CMakeFiles/tsumugi_app.dir/system_data.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/system_data_limits.cpp.o"
  "CMakeFiles/tsumugi_app.dir/system_data_limits.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/task.cpp.o"
  "CMakeFiles/tsumugi_app.dir/task.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/task_list.cpp.o"
  "CMakeFiles/tsumugi_app.dir/task_list.cpp.o.d"
  "CMakeFiles/tsumugi_app.dir/timed_wait.cpp.o"
  "CMakeFiles/tsumugi_app.dir/timed_wait.cpp.o.d"
  "libtsumugi_app.a"
  "libtsumugi_app.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
