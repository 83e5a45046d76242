# The platform library of a cross form (web.cmake, windows.cmake), once its sources are chosen:
# the sources with the movie decoders linked in, and the CP932 tables of the table codec, asked
# of the build machine's iconv. The form adds its libraries.
find_program(TSUMUGI_HOST_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/cp932_table.inc
  COMMAND ${TSUMUGI_HOST_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/cp932-table.py ${CMAKE_CURRENT_BINARY_DIR}/cp932_table.inc
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/cp932-table.py
  COMMENT "CP932 tables from iconv")

add_library(tsumugi_platform STATIC ${platform_sources} ${movie_sources} ${CMAKE_CURRENT_BINARY_DIR}/cp932_table.inc)
target_include_directories(tsumugi_platform PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_include_directories(tsumugi_platform PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
