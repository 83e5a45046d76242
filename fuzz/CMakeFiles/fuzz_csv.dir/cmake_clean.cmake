file(REMOVE_RECURSE
  "CMakeFiles/fuzz_csv.dir/replay_main.cpp.o"
  "CMakeFiles/fuzz_csv.dir/replay_main.cpp.o.d"
  "CMakeFiles/fuzz_csv.dir/resources/csv_fuzz.cpp.o"
  "CMakeFiles/fuzz_csv.dir/resources/csv_fuzz.cpp.o.d"
  "fuzz_csv"
  "fuzz_csv.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_csv.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
