file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_message.dir/backlog.cpp.o"
  "CMakeFiles/tsumugi_message.dir/backlog.cpp.o.d"
  "CMakeFiles/tsumugi_message.dir/history.cpp.o"
  "CMakeFiles/tsumugi_message.dir/history.cpp.o.d"
  "CMakeFiles/tsumugi_message.dir/history_draw.cpp.o"
  "CMakeFiles/tsumugi_message.dir/history_draw.cpp.o.d"
  "CMakeFiles/tsumugi_message.dir/mes_win_draw.cpp.o"
  "CMakeFiles/tsumugi_message.dir/mes_win_draw.cpp.o.d"
  "CMakeFiles/tsumugi_message.dir/message_draw.cpp.o"
  "CMakeFiles/tsumugi_message.dir/message_draw.cpp.o.d"
  "CMakeFiles/tsumugi_message.dir/message_text.cpp.o"
  "CMakeFiles/tsumugi_message.dir/message_text.cpp.o.d"
  "CMakeFiles/tsumugi_message.dir/page_typing.cpp.o"
  "CMakeFiles/tsumugi_message.dir/page_typing.cpp.o.d"
  "CMakeFiles/tsumugi_message.dir/typing_table.cpp.o"
  "CMakeFiles/tsumugi_message.dir/typing_table.cpp.o.d"
  "CMakeFiles/tsumugi_message.dir/window_commands.cpp.o"
  "CMakeFiles/tsumugi_message.dir/window_commands.cpp.o.d"
  "CMakeFiles/tsumugi_message.dir/window_pictures.cpp.o"
  "CMakeFiles/tsumugi_message.dir/window_pictures.cpp.o.d"
  "libtsumugi_message.a"
  "libtsumugi_message.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_message.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
