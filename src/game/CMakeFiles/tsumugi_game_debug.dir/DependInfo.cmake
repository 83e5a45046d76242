
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/game/autoplay.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/autoplay.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/autoplay.cpp.o.d"
  "/work/wt/win/src/game/extra_screens.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/extra_screens.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/extra_screens.cpp.o.d"
  "/work/wt/win/src/game/game_app.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/game_app.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/game_app.cpp.o.d"
  "/work/wt/win/src/game/game_commands.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/game_commands.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/game_commands.cpp.o.d"
  "/work/wt/win/src/game/game_debug_tools.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/game_debug_tools.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/game_debug_tools.cpp.o.d"
  "/work/wt/win/src/game/line_screenshots.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/line_screenshots.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/line_screenshots.cpp.o.d"
  "/work/wt/win/src/game/menu_checks.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/menu_checks.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/menu_checks.cpp.o.d"
  "/work/wt/win/src/game/nva_app.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/nva_app.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/nva_app.cpp.o.d"
  "/work/wt/win/src/game/player_comforts.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/player_comforts.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/player_comforts.cpp.o.d"
  "/work/wt/win/src/game/watch_mode.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/watch_mode.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/watch_mode.cpp.o.d"
  "/work/wt/win/src/game/watch_reload.cpp" "src/game/CMakeFiles/tsumugi_game_debug.dir/watch_reload.cpp.o" "gcc" "src/game/CMakeFiles/tsumugi_game_debug.dir/watch_reload.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/screens/CMakeFiles/tsumugi_screens.dir/DependInfo.cmake"
  "/work/wt/win/src/persist/CMakeFiles/tsumugi_persist.dir/DependInfo.cmake"
  "/work/wt/win/src/script/CMakeFiles/tsumugi_script.dir/DependInfo.cmake"
  "/work/wt/win/src/message/CMakeFiles/tsumugi_message.dir/DependInfo.cmake"
  "/work/wt/win/src/effects/CMakeFiles/tsumugi_effects.dir/DependInfo.cmake"
  "/work/wt/win/src/state/CMakeFiles/tsumugi_state.dir/DependInfo.cmake"
  "/work/wt/win/src/audio/CMakeFiles/tsumugi_audio.dir/DependInfo.cmake"
  "/work/wt/win/src/graphics/CMakeFiles/tsumugi_graphics.dir/DependInfo.cmake"
  "/work/wt/win/src/resources/CMakeFiles/tsumugi_resources.dir/DependInfo.cmake"
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
