
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/message/backlog.cpp" "src/message/CMakeFiles/tsumugi_message.dir/backlog.cpp.o" "gcc" "src/message/CMakeFiles/tsumugi_message.dir/backlog.cpp.o.d"
  "/work/wt/win/src/message/history.cpp" "src/message/CMakeFiles/tsumugi_message.dir/history.cpp.o" "gcc" "src/message/CMakeFiles/tsumugi_message.dir/history.cpp.o.d"
  "/work/wt/win/src/message/history_draw.cpp" "src/message/CMakeFiles/tsumugi_message.dir/history_draw.cpp.o" "gcc" "src/message/CMakeFiles/tsumugi_message.dir/history_draw.cpp.o.d"
  "/work/wt/win/src/message/mes_win_draw.cpp" "src/message/CMakeFiles/tsumugi_message.dir/mes_win_draw.cpp.o" "gcc" "src/message/CMakeFiles/tsumugi_message.dir/mes_win_draw.cpp.o.d"
  "/work/wt/win/src/message/message_draw.cpp" "src/message/CMakeFiles/tsumugi_message.dir/message_draw.cpp.o" "gcc" "src/message/CMakeFiles/tsumugi_message.dir/message_draw.cpp.o.d"
  "/work/wt/win/src/message/message_text.cpp" "src/message/CMakeFiles/tsumugi_message.dir/message_text.cpp.o" "gcc" "src/message/CMakeFiles/tsumugi_message.dir/message_text.cpp.o.d"
  "/work/wt/win/src/message/page_typing.cpp" "src/message/CMakeFiles/tsumugi_message.dir/page_typing.cpp.o" "gcc" "src/message/CMakeFiles/tsumugi_message.dir/page_typing.cpp.o.d"
  "/work/wt/win/src/message/typing_table.cpp" "src/message/CMakeFiles/tsumugi_message.dir/typing_table.cpp.o" "gcc" "src/message/CMakeFiles/tsumugi_message.dir/typing_table.cpp.o.d"
  "/work/wt/win/src/message/window_commands.cpp" "src/message/CMakeFiles/tsumugi_message.dir/window_commands.cpp.o" "gcc" "src/message/CMakeFiles/tsumugi_message.dir/window_commands.cpp.o.d"
  "/work/wt/win/src/message/window_pictures.cpp" "src/message/CMakeFiles/tsumugi_message.dir/window_pictures.cpp.o" "gcc" "src/message/CMakeFiles/tsumugi_message.dir/window_pictures.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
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
