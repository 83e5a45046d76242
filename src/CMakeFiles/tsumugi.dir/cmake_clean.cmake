file(REMOVE_RECURSE
  "CMakeFiles/tsumugi.dir/main.cpp.o"
  "CMakeFiles/tsumugi.dir/main.cpp.o.d"
  "tsumugi"
  "tsumugi.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
