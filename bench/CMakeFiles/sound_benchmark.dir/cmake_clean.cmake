file(REMOVE_RECURSE
  "CMakeFiles/sound_benchmark.dir/audio/sound_benchmark.cpp.o"
  "CMakeFiles/sound_benchmark.dir/audio/sound_benchmark.cpp.o.d"
  "sound_benchmark"
  "sound_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sound_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
