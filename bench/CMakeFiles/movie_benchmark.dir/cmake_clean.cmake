file(REMOVE_RECURSE
  "CMakeFiles/movie_benchmark.dir/platform/movie_benchmark.cpp.o"
  "CMakeFiles/movie_benchmark.dir/platform/movie_benchmark.cpp.o.d"
  "movie_benchmark"
  "movie_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/movie_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
