file(REMOVE_RECURSE
  "CMakeFiles/weather_benchmark.dir/effects/weather_benchmark.cpp.o"
  "CMakeFiles/weather_benchmark.dir/effects/weather_benchmark.cpp.o.d"
  "weather_benchmark"
  "weather_benchmark.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/weather_benchmark.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
