file(REMOVE_RECURSE
  "CMakeFiles/fuzz_saved_page.dir/message/saved_page_fuzz.cpp.o"
  "CMakeFiles/fuzz_saved_page.dir/message/saved_page_fuzz.cpp.o.d"
  "CMakeFiles/fuzz_saved_page.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_saved_page.dir/replay_main.cpp.o.d"
  "fuzz_saved_page"
  "fuzz_saved_page.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_saved_page.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
