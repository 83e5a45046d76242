file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_res.dir/menu_resources.cpp.o"
  "CMakeFiles/tsumugi_res.dir/menu_resources.cpp.o.d"
  "CMakeFiles/tsumugi_res.dir/message_glosses.cpp.o"
  "CMakeFiles/tsumugi_res.dir/message_glosses.cpp.o.d"
  "libtsumugi_res.a"
  "libtsumugi_res.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_res.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
