file(REMOVE_RECURSE
  "CMakeFiles/fuzz_page_layout.dir/message/page_layout_fuzz.cpp.o"
  "CMakeFiles/fuzz_page_layout.dir/message/page_layout_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_page_layout.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_page_layout.dir/replay_main.cpp.o.d"
  "fuzz_page_layout"
  "fuzz_page_layout.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_page_layout.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
