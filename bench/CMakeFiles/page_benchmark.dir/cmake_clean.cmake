file(REMOVE_RECURSE
  "CMakeFiles/page_benchmark.dir/message/page_benchmark.cpp.o"
  "CMakeFiles/page_benchmark.dir/message/page_benchmark.cpp.o.d"
  "page_benchmark"
  "page_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/page_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
