file(REMOVE_RECURSE
  "CMakeFiles/tsumugi-lint.dir/main.cpp.o"
  "CMakeFiles/tsumugi-lint.dir/main.cpp.o.d"
  "tsumugi-lint"
  "tsumugi-lint.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi-lint.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
