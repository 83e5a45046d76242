file(REMOVE_RECURSE
  "CMakeFiles/effects_benchmark.dir/graphics/effects_benchmark.cpp.o"
  "CMakeFiles/effects_benchmark.dir/graphics/effects_benchmark.cpp.o.d"
  "effects_benchmark"
  "effects_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/effects_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
