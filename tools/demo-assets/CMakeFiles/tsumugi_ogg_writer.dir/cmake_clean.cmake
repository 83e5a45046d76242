file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_ogg_writer.dir/ogg_writer.cpp.o"
  "CMakeFiles/tsumugi_ogg_writer.dir/ogg_writer.cpp.o.d"
  "libtsumugi_ogg_writer.a"
  "libtsumugi_ogg_writer.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_ogg_writer.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
