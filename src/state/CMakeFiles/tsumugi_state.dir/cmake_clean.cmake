file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_state.dir/debug_settings.cpp.o"
  "CMakeFiles/tsumugi_state.dir/debug_settings.cpp.o.d"
  "CMakeFiles/tsumugi_state.dir/game_data.cpp.o"
  "CMakeFiles/tsumugi_state.dir/game_data.cpp.o.d"
  "CMakeFiles/tsumugi_state.dir/page_snapshots.cpp.o"
  "CMakeFiles/tsumugi_state.dir/page_snapshots.cpp.o.d"
  "CMakeFiles/tsumugi_state.dir/reset_script_state.cpp.o"
  "CMakeFiles/tsumugi_state.dir/reset_script_state.cpp.o.d"
  "CMakeFiles/tsumugi_state.dir/save_image_limits.cpp.o"
  "CMakeFiles/tsumugi_state.dir/save_image_limits.cpp.o.d"
  "CMakeFiles/tsumugi_state.dir/script_host.cpp.o"
  "CMakeFiles/tsumugi_state.dir/script_host.cpp.o.d"
  "CMakeFiles/tsumugi_state.dir/script_text.cpp.o"
  "CMakeFiles/tsumugi_state.dir/script_text.cpp.o.d"
  "CMakeFiles/tsumugi_state.dir/sound_records.cpp.o"
  "CMakeFiles/tsumugi_state.dir/sound_records.cpp.o.d"
  "CMakeFiles/tsumugi_state.dir/variable_table.cpp.o"
  "CMakeFiles/tsumugi_state.dir/variable_table.cpp.o.d"
  "libtsumugi_state.a"
  "libtsumugi_state.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_state.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
