
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/state/debug_settings.cpp" "src/state/CMakeFiles/tsumugi_state.dir/debug_settings.cpp.o" "gcc" "src/state/CMakeFiles/tsumugi_state.dir/debug_settings.cpp.o.d"
  "/work/wt/win/src/state/game_data.cpp" "src/state/CMakeFiles/tsumugi_state.dir/game_data.cpp.o" "gcc" "src/state/CMakeFiles/tsumugi_state.dir/game_data.cpp.o.d"
  "/work/wt/win/src/state/page_snapshots.cpp" "src/state/CMakeFiles/tsumugi_state.dir/page_snapshots.cpp.o" "gcc" "src/state/CMakeFiles/tsumugi_state.dir/page_snapshots.cpp.o.d"
  "/work/wt/win/src/state/reset_script_state.cpp" "src/state/CMakeFiles/tsumugi_state.dir/reset_script_state.cpp.o" "gcc" "src/state/CMakeFiles/tsumugi_state.dir/reset_script_state.cpp.o.d"
  "/work/wt/win/src/state/save_image_limits.cpp" "src/state/CMakeFiles/tsumugi_state.dir/save_image_limits.cpp.o" "gcc" "src/state/CMakeFiles/tsumugi_state.dir/save_image_limits.cpp.o.d"
  "/work/wt/win/src/state/script_host.cpp" "src/state/CMakeFiles/tsumugi_state.dir/script_host.cpp.o" "gcc" "src/state/CMakeFiles/tsumugi_state.dir/script_host.cpp.o.d"
  "/work/wt/win/src/state/script_text.cpp" "src/state/CMakeFiles/tsumugi_state.dir/script_text.cpp.o" "gcc" "src/state/CMakeFiles/tsumugi_state.dir/script_text.cpp.o.d"
  "/work/wt/win/src/state/sound_records.cpp" "src/state/CMakeFiles/tsumugi_state.dir/sound_records.cpp.o" "gcc" "src/state/CMakeFiles/tsumugi_state.dir/sound_records.cpp.o.d"
  "/work/wt/win/src/state/variable_table.cpp" "src/state/CMakeFiles/tsumugi_state.dir/variable_table.cpp.o" "gcc" "src/state/CMakeFiles/tsumugi_state.dir/variable_table.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/audio/CMakeFiles/tsumugi_audio.dir/DependInfo.cmake"
  "/work/wt/win/src/graphics/CMakeFiles/tsumugi_graphics.dir/DependInfo.cmake"
  "/work/wt/win/src/resources/CMakeFiles/tsumugi_resources.dir/DependInfo.cmake"
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
