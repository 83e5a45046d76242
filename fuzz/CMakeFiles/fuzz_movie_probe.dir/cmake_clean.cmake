file(REMOVE_RECURSE
  "CMakeFiles/fuzz_movie_probe.dir/platform/movie_probe_fuzz.cpp.o"
  "CMakeFiles/fuzz_movie_probe.dir/platform/movie_probe_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_movie_probe.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_movie_probe.dir/replay_main.cpp.o.d"
  "fuzz_movie_probe"
  "fuzz_movie_probe.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_movie_probe.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
