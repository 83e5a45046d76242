file(REMOVE_RECURSE
  "CMakeFiles/test_persist.dir/persist/read_flags_test.cpp.o"
  "CMakeFiles/test_persist.dir/persist/read_flags_test.cpp.o.d"
  "CMakeFiles/test_persist.dir/persist/save_files_test.cpp.o"
  "CMakeFiles/test_persist.dir/persist/save_files_test.cpp.o.d"
  "CMakeFiles/test_persist.dir/persist/save_load_list_test.cpp.o"
  "CMakeFiles/test_persist.dir/persist/save_load_list_test.cpp.o.d"
  "CMakeFiles/test_persist.dir/persist/system_files_test.cpp.o"
  "CMakeFiles/test_persist.dir/persist/system_files_test.cpp.o.d"
  "CMakeFiles/test_persist.dir/persist/user_folder_copy_test.cpp.o"
  "CMakeFiles/test_persist.dir/persist/user_folder_copy_test.cpp.o.d"
  "test_persist"
  "test_persist.pdb"
  "test_persist[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_persist.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
