
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/tools/demo-assets/main.cpp" "tools/demo-assets/CMakeFiles/tsumugi-demo-assets.dir/main.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi-demo-assets.dir/main.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/DependInfo.cmake"
  "/work/wt/win/tools/movie-writer/CMakeFiles/tsumugi_movie_writer.dir/DependInfo.cmake"
  "/work/wt/win/tools/demo-assets/CMakeFiles/tsumugi_ogg_writer.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
