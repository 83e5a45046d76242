file(REMOVE_RECURSE
  "CMakeFiles/script_benchmark.dir/script/script_benchmark.cpp.o"
  "CMakeFiles/script_benchmark.dir/script/script_benchmark.cpp.o.d"
  "script_benchmark"
  "script_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/script_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
