file(REMOVE_RECURSE
  "CMakeFiles/test_resources.dir/resources/archive_test.cpp.o"
  "CMakeFiles/test_resources.dir/resources/archive_test.cpp.o.d"
  "CMakeFiles/test_resources.dir/resources/csv_test.cpp.o"
  "CMakeFiles/test_resources.dir/resources/csv_test.cpp.o.d"
  "CMakeFiles/test_resources.dir/resources/decode_cache_test.cpp.o"
  "CMakeFiles/test_resources.dir/resources/decode_cache_test.cpp.o.d"
  "CMakeFiles/test_resources.dir/resources/load_data_test.cpp.o"
  "CMakeFiles/test_resources.dir/resources/load_data_test.cpp.o.d"
  "CMakeFiles/test_resources.dir/resources/lzss_test.cpp.o"
  "CMakeFiles/test_resources.dir/resources/lzss_test.cpp.o.d"
  "CMakeFiles/test_resources.dir/resources/source_text_test.cpp.o"
  "CMakeFiles/test_resources.dir/resources/source_text_test.cpp.o.d"
  "test_resources"
  "test_resources.pdb"
  "test_resources[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_resources.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
