
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/res/menu_resources.cpp" "src/res/CMakeFiles/tsumugi_res.dir/menu_resources.cpp.o" "gcc" "src/res/CMakeFiles/tsumugi_res.dir/menu_resources.cpp.o.d"
  "/work/wt/win/src/res/message_glosses.cpp" "src/res/CMakeFiles/tsumugi_res.dir/message_glosses.cpp.o" "gcc" "src/res/CMakeFiles/tsumugi_res.dir/message_glosses.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
