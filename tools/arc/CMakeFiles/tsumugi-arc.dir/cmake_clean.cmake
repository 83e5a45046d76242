file(REMOVE_RECURSE
  "CMakeFiles/tsumugi-arc.dir/build.cpp.o"
  "CMakeFiles/tsumugi-arc.dir/build.cpp.o.d"
  "CMakeFiles/tsumugi-arc.dir/build_lint.cpp.o"
  "CMakeFiles/tsumugi-arc.dir/build_lint.cpp.o.d"
  "CMakeFiles/tsumugi-arc.dir/bundle.cpp.o"
  "CMakeFiles/tsumugi-arc.dir/bundle.cpp.o.d"
  "CMakeFiles/tsumugi-arc.dir/inspect.cpp.o"
  "CMakeFiles/tsumugi-arc.dir/inspect.cpp.o.d"
  "CMakeFiles/tsumugi-arc.dir/main.cpp.o"
  "CMakeFiles/tsumugi-arc.dir/main.cpp.o.d"
  "CMakeFiles/tsumugi-arc.dir/pack.cpp.o"
  "CMakeFiles/tsumugi-arc.dir/pack.cpp.o.d"
  "CMakeFiles/tsumugi-arc.dir/sound_convert.cpp.o"
  "CMakeFiles/tsumugi-arc.dir/sound_convert.cpp.o.d"
  "CMakeFiles/tsumugi-arc.dir/tar_gz_writer.cpp.o"
  "CMakeFiles/tsumugi-arc.dir/tar_gz_writer.cpp.o.d"
  "CMakeFiles/tsumugi-arc.dir/web_site.cpp.o"
  "CMakeFiles/tsumugi-arc.dir/web_site.cpp.o.d"
  "CMakeFiles/tsumugi-arc.dir/zip_writer.cpp.o"
  "CMakeFiles/tsumugi-arc.dir/zip_writer.cpp.o.d"
  "tsumugi-arc"
  "tsumugi-arc.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi-arc.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
