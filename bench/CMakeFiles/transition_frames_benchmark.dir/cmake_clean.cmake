file(REMOVE_RECURSE
  "CMakeFiles/transition_frames_benchmark.dir/effects/transition_frames_benchmark.cpp.o"
  "CMakeFiles/transition_frames_benchmark.dir/effects/transition_frames_benchmark.cpp.o.d"
  "transition_frames_benchmark"
  "transition_frames_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/transition_frames_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
