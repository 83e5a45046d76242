
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/tests/platform/dialog_test.cpp" "tests/CMakeFiles/test_platform.dir/platform/dialog_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/dialog_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_platform.dir/platform/dialog_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/dialog_test.cpp.o.d"
  "/work/wt/win/tests/platform/file_system_test.cpp" "tests/CMakeFiles/test_platform.dir/platform/file_system_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/file_system_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_platform.dir/platform/file_system_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/file_system_test.cpp.o.d"
  "/work/wt/win/tests/platform/font_test.cpp" "tests/CMakeFiles/test_platform.dir/platform/font_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/font_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_platform.dir/platform/font_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/font_test.cpp.o.d"
  "/work/wt/win/tests/platform/input_script_test.cpp" "tests/CMakeFiles/test_platform.dir/platform/input_script_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/input_script_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_platform.dir/platform/input_script_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/input_script_test.cpp.o.d"
  "/work/wt/win/tests/platform/input_script_wheel_test.cpp" "tests/CMakeFiles/test_platform.dir/platform/input_script_wheel_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/input_script_wheel_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_platform.dir/platform/input_script_wheel_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/input_script_wheel_test.cpp.o.d"
  "/work/wt/win/tests/platform/menu_test.cpp" "tests/CMakeFiles/test_platform.dir/platform/menu_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/menu_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_platform.dir/platform/menu_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/menu_test.cpp.o.d"
  "/work/wt/win/tests/platform/movie_decoder_test.cpp" "tests/CMakeFiles/test_platform.dir/platform/movie_decoder_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/movie_decoder_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_platform.dir/platform/movie_decoder_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/movie_decoder_test.cpp.o.d"
  "/work/wt/win/tests/platform/sound_device_test.cpp" "tests/CMakeFiles/test_platform.dir/platform/sound_device_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/sound_device_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_platform.dir/platform/sound_device_test.cpp.o" "gcc" "tests/CMakeFiles/test_platform.dir/platform/sound_device_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  "/work/wt/win/tests/CMakeFiles/tsumugi_sound_fixtures.dir/DependInfo.cmake"
  "/work/wt/win/tools/movie-writer/CMakeFiles/tsumugi_movie_writer.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
