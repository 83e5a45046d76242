file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_game_debug.dir/autoplay.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/autoplay.cpp.o.d"
  "CMakeFiles/tsumugi_game_debug.dir/extra_screens.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/extra_screens.cpp.o.d"
  "CMakeFiles/tsumugi_game_debug.dir/game_app.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/game_app.cpp.o.d"
  "CMakeFiles/tsumugi_game_debug.dir/game_commands.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/game_commands.cpp.o.d"
  "CMakeFiles/tsumugi_game_debug.dir/game_debug_tools.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/game_debug_tools.cpp.o.d"
  "CMakeFiles/tsumugi_game_debug.dir/line_screenshots.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/line_screenshots.cpp.o.d"
  "CMakeFiles/tsumugi_game_debug.dir/menu_checks.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/menu_checks.cpp.o.d"
  "CMakeFiles/tsumugi_game_debug.dir/nva_app.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/nva_app.cpp.o.d"
  "CMakeFiles/tsumugi_game_debug.dir/player_comforts.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/player_comforts.cpp.o.d"
  "CMakeFiles/tsumugi_game_debug.dir/watch_mode.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/watch_mode.cpp.o.d"
  "CMakeFiles/tsumugi_game_debug.dir/watch_reload.cpp.o"
  "CMakeFiles/tsumugi_game_debug.dir/watch_reload.cpp.o.d"
  "libtsumugi_game_debug.a"
  "libtsumugi_game_debug.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_game_debug.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
