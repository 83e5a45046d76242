file(REMOVE_RECURSE
  "CMakeFiles/blend_benchmark.dir/graphics/blend_benchmark.cpp.o"
  "CMakeFiles/blend_benchmark.dir/graphics/blend_benchmark.cpp.o.d"
  "blend_benchmark"
  "blend_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/blend_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
