file(REMOVE_RECURSE
  "CMakeFiles/tsumugi-demo-assets.dir/main.cpp.o"
  "CMakeFiles/tsumugi-demo-assets.dir/main.cpp.o.d"
  "tsumugi-demo-assets"
  "tsumugi-demo-assets.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi-demo-assets.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
