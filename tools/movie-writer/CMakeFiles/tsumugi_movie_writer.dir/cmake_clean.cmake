file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_movie_writer.dir/movie_writer.cpp.o"
  "CMakeFiles/tsumugi_movie_writer.dir/movie_writer.cpp.o.d"
  "libtsumugi_movie_writer.a"
  "libtsumugi_movie_writer.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_movie_writer.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
