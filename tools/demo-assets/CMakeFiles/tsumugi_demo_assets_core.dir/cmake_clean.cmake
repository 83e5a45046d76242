file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_demo_assets_core.dir/backgrounds.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/backgrounds.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/canvas.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/canvas.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/characters.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/characters.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/effect_pictures.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/effect_pictures.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/mode_pictures.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/mode_pictures.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/movie.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/movie.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/music.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/music.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/pictures.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/pictures.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/scenery.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/scenery.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/sound_effects.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/sound_effects.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/synth.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/synth.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/system_pictures.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/system_pictures.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/text.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/text.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/title_pictures.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/title_pictures.cpp.o.d"
  "CMakeFiles/tsumugi_demo_assets_core.dir/voices.cpp.o"
  "CMakeFiles/tsumugi_demo_assets_core.dir/voices.cpp.o.d"
  "libtsumugi_demo_assets_core.a"
  "libtsumugi_demo_assets_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_demo_assets_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
