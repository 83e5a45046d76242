file(REMOVE_RECURSE
  "CMakeFiles/transition_fade_benchmark.dir/effects/transition_fade_benchmark.cpp.o"
  "CMakeFiles/transition_fade_benchmark.dir/effects/transition_fade_benchmark.cpp.o.d"
  "transition_fade_benchmark"
  "transition_fade_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/transition_fade_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
