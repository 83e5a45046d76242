
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/fuzz/replay_main.cpp" "fuzz/CMakeFiles/fuzz_picture_convert.dir/replay_main.cpp.o" "gcc" "fuzz/CMakeFiles/fuzz_picture_convert.dir/replay_main.cpp.o.d"
  "/work/wt/win/fuzz/resources/picture_convert_fuzz.cpp" "fuzz/CMakeFiles/fuzz_picture_convert.dir/resources/picture_convert_fuzz.cpp.o" "gcc" "fuzz/CMakeFiles/fuzz_picture_convert.dir/resources/picture_convert_fuzz.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/resources/CMakeFiles/tsumugi_resources.dir/DependInfo.cmake"
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
