file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_persist.dir/damaged_file.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/damaged_file.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/persist_folders.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/persist_folders.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/persist_message.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/persist_message.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/persistence.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/persistence.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/read_flags.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/read_flags.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/save_files.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/save_files.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/save_load_dialog.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/save_load_dialog.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/save_load_list.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/save_load_list.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/save_thumbnail.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/save_thumbnail.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/scramble.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/scramble.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/system_file.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/system_file.cpp.o.d"
  "CMakeFiles/tsumugi_persist.dir/user_folder_copy.cpp.o"
  "CMakeFiles/tsumugi_persist.dir/user_folder_copy.cpp.o.d"
  "libtsumugi_persist.a"
  "libtsumugi_persist.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_persist.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
