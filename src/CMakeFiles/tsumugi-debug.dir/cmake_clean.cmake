file(REMOVE_RECURSE
  "CMakeFiles/tsumugi-debug.dir/main.cpp.o"
  "CMakeFiles/tsumugi-debug.dir/main.cpp.o.d"
  "tsumugi-debug"
  "tsumugi-debug.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi-debug.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
