file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx.gch"
  "CMakeFiles/tsumugi_test_support.dir/cmake_pch.hxx.gch.d"
  "CMakeFiles/tsumugi_test_support.dir/support/run_process.cpp.o"
  "CMakeFiles/tsumugi_test_support.dir/support/run_process.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_test_support.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
