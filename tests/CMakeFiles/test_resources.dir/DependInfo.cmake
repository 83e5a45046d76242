
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/tests/resources/archive_test.cpp" "tests/CMakeFiles/test_resources.dir/resources/archive_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/archive_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_resources.dir/resources/archive_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/archive_test.cpp.o.d"
  "/work/wt/win/tests/resources/csv_test.cpp" "tests/CMakeFiles/test_resources.dir/resources/csv_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/csv_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_resources.dir/resources/csv_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/csv_test.cpp.o.d"
  "/work/wt/win/tests/resources/decode_cache_test.cpp" "tests/CMakeFiles/test_resources.dir/resources/decode_cache_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/decode_cache_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_resources.dir/resources/decode_cache_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/decode_cache_test.cpp.o.d"
  "/work/wt/win/tests/resources/load_data_test.cpp" "tests/CMakeFiles/test_resources.dir/resources/load_data_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/load_data_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_resources.dir/resources/load_data_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/load_data_test.cpp.o.d"
  "/work/wt/win/tests/resources/lzss_test.cpp" "tests/CMakeFiles/test_resources.dir/resources/lzss_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/lzss_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_resources.dir/resources/lzss_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/lzss_test.cpp.o.d"
  "/work/wt/win/tests/resources/source_text_test.cpp" "tests/CMakeFiles/test_resources.dir/resources/source_text_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/source_text_test.cpp.o.d"
  "/work/wt/win/tests/CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx" "tests/CMakeFiles/test_resources.dir/resources/source_text_test.cpp.o" "gcc" "tests/CMakeFiles/test_resources.dir/resources/source_text_test.cpp.o.d"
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
