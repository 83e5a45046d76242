file(REMOVE_RECURSE
  "CMakeFiles/test_effects.dir/effects/transition_fade_test.cpp.o"
  "CMakeFiles/test_effects.dir/effects/transition_fade_test.cpp.o.d"
  "CMakeFiles/test_effects.dir/effects/transition_life_cycle_test.cpp.o"
  "CMakeFiles/test_effects.dir/effects/transition_life_cycle_test.cpp.o.d"
  "CMakeFiles/test_effects.dir/effects/transition_masks_test.cpp.o"
  "CMakeFiles/test_effects.dir/effects/transition_masks_test.cpp.o.d"
  "CMakeFiles/test_effects.dir/effects/transition_tables_test.cpp.o"
  "CMakeFiles/test_effects.dir/effects/transition_tables_test.cpp.o.d"
  "CMakeFiles/test_effects.dir/effects/transition_warps_test.cpp.o"
  "CMakeFiles/test_effects.dir/effects/transition_warps_test.cpp.o.d"
  "CMakeFiles/test_effects.dir/effects/weather_effect_test.cpp.o"
  "CMakeFiles/test_effects.dir/effects/weather_effect_test.cpp.o.d"
  "CMakeFiles/test_effects.dir/effects/weather_math_test.cpp.o"
  "CMakeFiles/test_effects.dir/effects/weather_math_test.cpp.o.d"
  "test_effects"
  "test_effects.pdb"
  "test_effects[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_effects.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
