
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/screens/char_profile.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/char_profile.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/char_profile.cpp.o.d"
  "/work/wt/win/src/screens/debug_window.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/debug_window.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/debug_window.cpp.o.d"
  "/work/wt/win/src/screens/extra_mode.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/extra_mode.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/extra_mode.cpp.o.d"
  "/work/wt/win/src/screens/game_title.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/game_title.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/game_title.cpp.o.d"
  "/work/wt/win/src/screens/mode_bgm.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/mode_bgm.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/mode_bgm.cpp.o.d"
  "/work/wt/win/src/screens/mode_cg.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/mode_cg.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/mode_cg.cpp.o.d"
  "/work/wt/win/src/screens/mode_cg_view.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/mode_cg_view.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/mode_cg_view.cpp.o.d"
  "/work/wt/win/src/screens/mode_scene.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/mode_scene.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/mode_scene.cpp.o.d"
  "/work/wt/win/src/screens/option_dialog.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/option_dialog.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/option_dialog.cpp.o.d"
  "/work/wt/win/src/screens/option_font_sample.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/option_font_sample.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/option_font_sample.cpp.o.d"
  "/work/wt/win/src/screens/option_pages.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/option_pages.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/option_pages.cpp.o.d"
  "/work/wt/win/src/screens/task_viewer.cpp" "src/screens/CMakeFiles/tsumugi_screens.dir/task_viewer.cpp.o" "gcc" "src/screens/CMakeFiles/tsumugi_screens.dir/task_viewer.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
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
