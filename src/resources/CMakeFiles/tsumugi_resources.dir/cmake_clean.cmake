file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_resources.dir/archive.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/archive.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/archive_writer.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/archive_writer.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/character_table.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/character_table.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/csv_loader.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/csv_loader.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/csv_reader.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/csv_reader.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/csv_tables.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/csv_tables.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/decode_cache.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/decode_cache.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/load_data.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/load_data.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/lzss_decode.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/lzss_decode.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/lzss_encode.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/lzss_encode.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/member_limits.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/member_limits.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/message_sink.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/message_sink.cpp.o.d"
  "CMakeFiles/tsumugi_resources.dir/setting_ini_source.cpp.o"
  "CMakeFiles/tsumugi_resources.dir/setting_ini_source.cpp.o.d"
  "libtsumugi_resources.a"
  "libtsumugi_resources.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_resources.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
