file(REMOVE_RECURSE
  "CMakeFiles/transition_tables_benchmark.dir/effects/transition_tables_benchmark.cpp.o"
  "CMakeFiles/transition_tables_benchmark.dir/effects/transition_tables_benchmark.cpp.o.d"
  "transition_tables_benchmark"
  "transition_tables_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/transition_tables_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
