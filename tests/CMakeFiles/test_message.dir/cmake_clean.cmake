file(REMOVE_RECURSE
  "CMakeFiles/test_message.dir/message/backlog_test.cpp.o"
  "CMakeFiles/test_message.dir/message/backlog_test.cpp.o.d"
  "CMakeFiles/test_message.dir/message/mes_win_draw_test.cpp.o"
  "CMakeFiles/test_message.dir/message/mes_win_draw_test.cpp.o.d"
  "CMakeFiles/test_message.dir/message/message_text_test.cpp.o"
  "CMakeFiles/test_message.dir/message/message_text_test.cpp.o.d"
  "CMakeFiles/test_message.dir/message/message_window_test.cpp.o"
  "CMakeFiles/test_message.dir/message/message_window_test.cpp.o.d"
  "test_message"
  "test_message.pdb"
  "test_message[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_message.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
