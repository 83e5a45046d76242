file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_game.dir/autoplay.cpp.o"
  "CMakeFiles/tsumugi_game.dir/autoplay.cpp.o.d"
  "CMakeFiles/tsumugi_game.dir/extra_screens.cpp.o"
  "CMakeFiles/tsumugi_game.dir/extra_screens.cpp.o.d"
  "CMakeFiles/tsumugi_game.dir/game_app.cpp.o"
  "CMakeFiles/tsumugi_game.dir/game_app.cpp.o.d"
  "CMakeFiles/tsumugi_game.dir/game_commands.cpp.o"
  "CMakeFiles/tsumugi_game.dir/game_commands.cpp.o.d"
  "CMakeFiles/tsumugi_game.dir/game_debug_tools.cpp.o"
  "CMakeFiles/tsumugi_game.dir/game_debug_tools.cpp.o.d"
  "CMakeFiles/tsumugi_game.dir/line_screenshots.cpp.o"
  "CMakeFiles/tsumugi_game.dir/line_screenshots.cpp.o.d"
  "CMakeFiles/tsumugi_game.dir/menu_checks.cpp.o"
  "CMakeFiles/tsumugi_game.dir/menu_checks.cpp.o.d"
  "CMakeFiles/tsumugi_game.dir/nva_app.cpp.o"
  "CMakeFiles/tsumugi_game.dir/nva_app.cpp.o.d"
  "CMakeFiles/tsumugi_game.dir/player_comforts.cpp.o"
  "CMakeFiles/tsumugi_game.dir/player_comforts.cpp.o.d"
  "CMakeFiles/tsumugi_game.dir/watch_mode.cpp.o"
  "CMakeFiles/tsumugi_game.dir/watch_mode.cpp.o.d"
  "CMakeFiles/tsumugi_game.dir/watch_reload.cpp.o"
  "CMakeFiles/tsumugi_game.dir/watch_reload.cpp.o.d"
  "libtsumugi_game.a"
  "libtsumugi_game.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_game.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
