file(REMOVE_RECURSE
  "../tsumugi-movie.pdb"
  "../tsumugi-movie.so"
  "CMakeFiles/tsumugi_movie.dir/movie_codecs/module_entry.cpp.o"
  "CMakeFiles/tsumugi_movie.dir/movie_codecs/module_entry.cpp.o.d"
  "CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_audio.cpp.o"
  "CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_audio.cpp.o.d"
  "CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_demuxer.cpp.o"
  "CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_demuxer.cpp.o.d"
  "CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_video.cpp.o"
  "CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_video.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_movie.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
