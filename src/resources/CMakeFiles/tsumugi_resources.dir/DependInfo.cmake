
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/src/resources/archive.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/archive.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/archive.cpp.o.d"
  "/work/wt/win/src/resources/archive_writer.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/archive_writer.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/archive_writer.cpp.o.d"
  "/work/wt/win/src/resources/character_table.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/character_table.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/character_table.cpp.o.d"
  "/work/wt/win/src/resources/csv_loader.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/csv_loader.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/csv_loader.cpp.o.d"
  "/work/wt/win/src/resources/csv_reader.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/csv_reader.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/csv_reader.cpp.o.d"
  "/work/wt/win/src/resources/csv_tables.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/csv_tables.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/csv_tables.cpp.o.d"
  "/work/wt/win/src/resources/decode_cache.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/decode_cache.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/decode_cache.cpp.o.d"
  "/work/wt/win/src/resources/engine_pictures.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/engine_pictures.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/engine_pictures.cpp.o.d"
  "/work/wt/win/src/resources/load_data.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/load_data.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/load_data.cpp.o.d"
  "/work/wt/win/src/resources/lzss_decode.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/lzss_decode.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/lzss_decode.cpp.o.d"
  "/work/wt/win/src/resources/lzss_encode.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/lzss_encode.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/lzss_encode.cpp.o.d"
  "/work/wt/win/src/resources/member_limits.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/member_limits.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/member_limits.cpp.o.d"
  "/work/wt/win/src/resources/message_sink.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/message_sink.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/message_sink.cpp.o.d"
  "/work/wt/win/src/resources/picture_convert.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/picture_convert.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/picture_convert.cpp.o.d"
  "/work/wt/win/src/resources/setting_ini_source.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/setting_ini_source.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/setting_ini_source.cpp.o.d"
  "/work/wt/win/src/resources/source_build.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/source_build.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/source_build.cpp.o.d"
  "/work/wt/win/src/resources/source_files.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/source_files.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/source_files.cpp.o.d"
  "/work/wt/win/src/resources/source_text.cpp" "src/resources/CMakeFiles/tsumugi_resources.dir/source_text.cpp.o" "gcc" "src/resources/CMakeFiles/tsumugi_resources.dir/source_text.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/app/CMakeFiles/tsumugi_app.dir/DependInfo.cmake"
  "/work/wt/win/src/res/CMakeFiles/tsumugi_res.dir/DependInfo.cmake"
  "/work/wt/win/src/platform/CMakeFiles/tsumugi_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
