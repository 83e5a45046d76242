file(REMOVE_RECURSE
  "CMakeFiles/test_platform.dir/platform/dialog_test.cpp.o"
  "CMakeFiles/test_platform.dir/platform/dialog_test.cpp.o.d"
  "CMakeFiles/test_platform.dir/platform/file_system_test.cpp.o"
  "CMakeFiles/test_platform.dir/platform/file_system_test.cpp.o.d"
  "CMakeFiles/test_platform.dir/platform/font_test.cpp.o"
  "CMakeFiles/test_platform.dir/platform/font_test.cpp.o.d"
  "CMakeFiles/test_platform.dir/platform/input_script_test.cpp.o"
  "CMakeFiles/test_platform.dir/platform/input_script_test.cpp.o.d"
  "CMakeFiles/test_platform.dir/platform/input_script_wheel_test.cpp.o"
  "CMakeFiles/test_platform.dir/platform/input_script_wheel_test.cpp.o.d"
  "CMakeFiles/test_platform.dir/platform/menu_test.cpp.o"
  "CMakeFiles/test_platform.dir/platform/menu_test.cpp.o.d"
  "CMakeFiles/test_platform.dir/platform/movie_decoder_test.cpp.o"
  "CMakeFiles/test_platform.dir/platform/movie_decoder_test.cpp.o.d"
  "CMakeFiles/test_platform.dir/platform/sound_device_test.cpp.o"
  "CMakeFiles/test_platform.dir/platform/sound_device_test.cpp.o.d"
  "test_platform"
  "test_platform.pdb"
  "test_platform[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
