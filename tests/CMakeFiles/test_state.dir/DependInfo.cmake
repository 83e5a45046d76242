
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/tests/state/page_snapshots_test.cpp" "tests/CMakeFiles/test_state.dir/state/page_snapshots_test.cpp.o" "gcc" "tests/CMakeFiles/test_state.dir/state/page_snapshots_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_state.dir/state/page_snapshots_test.cpp.o" "gcc" "tests/CMakeFiles/test_state.dir/state/page_snapshots_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/game/CMakeFiles/tsumugi_game.dir/DependInfo.cmake"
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
