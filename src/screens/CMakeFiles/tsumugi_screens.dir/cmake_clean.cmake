file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_screens.dir/char_profile.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/char_profile.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/debug_window.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/debug_window.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/extra_mode.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/extra_mode.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/game_title.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/game_title.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/mode_bgm.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/mode_bgm.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/mode_cg.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/mode_cg.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/mode_cg_view.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/mode_cg_view.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/mode_scene.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/mode_scene.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/option_dialog.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/option_dialog.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/option_font_sample.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/option_font_sample.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/option_pages.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/option_pages.cpp.o.d"
  "CMakeFiles/tsumugi_screens.dir/task_viewer.cpp.o"
  "CMakeFiles/tsumugi_screens.dir/task_viewer.cpp.o.d"
  "libtsumugi_screens.a"
  "libtsumugi_screens.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_screens.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
