
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/tools/demo-assets/backgrounds.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/backgrounds.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/backgrounds.cpp.o.d"
  "/work/wt/win/tools/demo-assets/canvas.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/canvas.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/canvas.cpp.o.d"
  "/work/wt/win/tools/demo-assets/characters.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/characters.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/characters.cpp.o.d"
  "/work/wt/win/tools/demo-assets/effect_pictures.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/effect_pictures.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/effect_pictures.cpp.o.d"
  "/work/wt/win/tools/demo-assets/mode_pictures.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/mode_pictures.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/mode_pictures.cpp.o.d"
  "/work/wt/win/tools/demo-assets/movie.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/movie.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/movie.cpp.o.d"
  "/work/wt/win/tools/demo-assets/music.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/music.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/music.cpp.o.d"
  "/work/wt/win/tools/demo-assets/pictures.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/pictures.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/pictures.cpp.o.d"
  "/work/wt/win/tools/demo-assets/scenery.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/scenery.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/scenery.cpp.o.d"
  "/work/wt/win/tools/demo-assets/sound_effects.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/sound_effects.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/sound_effects.cpp.o.d"
  "/work/wt/win/tools/demo-assets/synth.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/synth.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/synth.cpp.o.d"
  "/work/wt/win/tools/demo-assets/system_pictures.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/system_pictures.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/system_pictures.cpp.o.d"
  "/work/wt/win/tools/demo-assets/text.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/text.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/text.cpp.o.d"
  "/work/wt/win/tools/demo-assets/title_pictures.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/title_pictures.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/title_pictures.cpp.o.d"
  "/work/wt/win/tools/demo-assets/voices.cpp" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/voices.cpp.o" "gcc" "tools/demo-assets/CMakeFiles/tsumugi_demo_assets_core.dir/voices.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/tools/movie-writer/CMakeFiles/tsumugi_movie_writer.dir/DependInfo.cmake"
  "/work/wt/win/tools/demo-assets/CMakeFiles/tsumugi_ogg_writer.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
