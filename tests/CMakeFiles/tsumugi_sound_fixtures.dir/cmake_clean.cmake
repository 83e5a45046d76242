file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_sound_fixtures.dir/audio/fixtures/sound_fixtures.cpp.o"
  "CMakeFiles/tsumugi_sound_fixtures.dir/audio/fixtures/sound_fixtures.cpp.o.d"
  "libtsumugi_sound_fixtures.a"
  "libtsumugi_sound_fixtures.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_sound_fixtures.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
