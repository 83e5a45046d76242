
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/persist/damaged_file.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/damaged_file.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/damaged_file.cpp.o.d"
  "/work/wt/win/src/persist/persist_folders.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/persist_folders.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/persist_folders.cpp.o.d"
  "/work/wt/win/src/persist/persist_message.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/persist_message.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/persist_message.cpp.o.d"
  "/work/wt/win/src/persist/persistence.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/persistence.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/persistence.cpp.o.d"
  "/work/wt/win/src/persist/read_flags.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/read_flags.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/read_flags.cpp.o.d"
  "/work/wt/win/src/persist/save_files.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/save_files.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/save_files.cpp.o.d"
  "/work/wt/win/src/persist/save_load_dialog.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/save_load_dialog.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/save_load_dialog.cpp.o.d"
  "/work/wt/win/src/persist/save_load_list.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/save_load_list.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/save_load_list.cpp.o.d"
  "/work/wt/win/src/persist/save_thumbnail.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/save_thumbnail.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/save_thumbnail.cpp.o.d"
  "/work/wt/win/src/persist/scramble.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/scramble.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/scramble.cpp.o.d"
  "/work/wt/win/src/persist/system_file.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/system_file.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/system_file.cpp.o.d"
  "/work/wt/win/src/persist/user_folder_copy.cpp" "src/persist/CMakeFiles/tsumugi_persist.dir/user_folder_copy.cpp.o" "gcc" "src/persist/CMakeFiles/tsumugi_persist.dir/user_folder_copy.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/script/CMakeFiles/tsumugi_script.dir/DependInfo.cmake"
  "/work/wt/win/src/message/CMakeFiles/tsumugi_message.dir/DependInfo.cmake"
  "/work/wt/win/src/effects/CMakeFiles/tsumugi_effects.dir/DependInfo.cmake"
  "/work/wt/win/src/state/CMakeFiles/tsumugi_state.dir/DependInfo.cmake"
  "/work/wt/win/src/audio/CMakeFiles/tsumugi_audio.dir/DependInfo.cmake"
  "/work/wt/win/src/graphics/CMakeFiles/tsumugi_graphics.dir/DependInfo.cmake"
  "/work/wt/win/src/resources/CMakeFiles/tsumugi_resources.dir/DependInfo.cmake"
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
