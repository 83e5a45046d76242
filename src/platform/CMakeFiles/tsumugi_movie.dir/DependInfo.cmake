
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/platform/movie_codecs/module_entry.cpp" "src/platform/CMakeFiles/tsumugi_movie.dir/movie_codecs/module_entry.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_movie.dir/movie_codecs/module_entry.cpp.o.d"
  "/work/wt/win/src/platform/movie_codecs/movie_audio.cpp" "src/platform/CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_audio.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_audio.cpp.o.d"
  "/work/wt/win/src/platform/movie_codecs/movie_demuxer.cpp" "src/platform/CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_demuxer.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_demuxer.cpp.o.d"
  "/work/wt/win/src/platform/movie_codecs/movie_video.cpp" "src/platform/CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_video.cpp.o" "gcc" "src/platform/CMakeFiles/tsumugi_movie.dir/movie_codecs/movie_video.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
