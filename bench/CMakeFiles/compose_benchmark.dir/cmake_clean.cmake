file(REMOVE_RECURSE
  "CMakeFiles/compose_benchmark.dir/graphics/compose_benchmark.cpp.o"
  "CMakeFiles/compose_benchmark.dir/graphics/compose_benchmark.cpp.o.d"
  "compose_benchmark"
  "compose_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/compose_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
