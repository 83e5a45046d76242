# Engine folders, bottom to top. Each becomes a static library tsumugi_<folder> from every .cpp
# in it, linked against the folders below it, so a test links only what it needs (and a folder
# being edited never breaks the tests of the folders beneath it).
# Engine folders see only the engine's own headers: SDL, ImGui, FreeType and the other
# platform libraries are private to tsumugi_platform, so including them elsewhere fails.
set(TSUMUGI_LAYERS res app resources graphics audio state effects message script persist screens game)

# The folders whose code reads the development switch (TSUMUGI_DEVELOPMENT, kDevelopmentMode):
# tsumugi-debug links its own copies of them, built with the switch on; every other folder is
# built once and shared by both engines. They must be the top of the order, since a folder
# above one of them would link the release copy into the debug engine.
set(TSUMUGI_DEVELOPMENT_FOLDERS game)

function(tsumugi_subsystem name below)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(tsumugi_${name} STATIC ${sources})
    target_link_libraries(tsumugi_${name} PUBLIC ${below})
    target_include_directories(tsumugi_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  else()
    add_library(tsumugi_${name} INTERFACE)
    target_link_libraries(tsumugi_${name} INTERFACE ${below})
  endif()
  # The debug engine's own copy of a folder whose code reads the development switch.
  if(TSUMUGI_DEVELOPMENT AND name IN_LIST TSUMUGI_DEVELOPMENT_FOLDERS AND sources)
    add_library(tsumugi_${name}_debug STATIC ${sources})
    target_link_libraries(tsumugi_${name}_debug PUBLIC ${below})
    target_include_directories(tsumugi_${name}_debug PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(tsumugi_${name}_debug PRIVATE TSUMUGI_DEVELOPMENT=1)
  endif()
endfunction()

# What every test source is compiled with: GoogleTest, the test and engine headers, where the
# sources and the built programs are, and GoogleTest's headers precompiled once for all tests.
# Test code is optimised lightly (-O1): most of it runs once, and the full optimiser took more
# than half of its compile time; the engine code it tests keeps the build's optimisation.
function(tsumugi_test_settings target)
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  if(TSUMUGI_QUICK_TEST_COMPILE)
    # GCC 12 at -O1 reports string concatenations (a literal + "/" + a name) as out of bounds
    # (its false -Warray-bounds and -Wstringop-overflow reports).
    target_compile_options(${target} PRIVATE -O1 "$<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow>")
  endif()
  if(TSUMUGI_DEVELOPMENT)
    # The same switch the engine folders give their users, so that the shared header stays valid.
    target_compile_definitions(${target} PRIVATE TSUMUGI_DEVELOPMENT=1)
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${target} PRIVATE
    TSUMUGI_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TSUMUGI_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(TSUMUGI_PRECOMPILED_HEADERS)
    if(target STREQUAL "tsumugi_test_support")
      target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <algorithm> <cstdint>
                                <cstring> <filesystem> <fstream> <functional> <map> <memory> <string> <vector>)
    else()
      target_precompile_headers(${target} REUSE_FROM tsumugi_test_support)
    endif()
  endif()
endfunction()

# A GoogleTest binary test_<name> from every *_test.cpp in tests/<name>/, linked against the
# engine folder of the same name (and so everything below it) when there is one.
function(tsumugi_test_folder name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  # The lower folders' tests link only that folder and the ones beneath it. From the script
  # engine up, scenes reach their siblings (the game scene drives the message window and the
  # transitions), so those tests and the end-to-end tests link the whole engine.
  set(lower_folders platform res app resources graphics audio)
  if(NOT name IN_LIST lower_folders)
    set(lib tsumugi_engine)
    target_link_libraries(test_${name} PRIVATE tsumugi_test_game)
  elseif(TARGET tsumugi_${name})
    set(lib tsumugi_${name})
  else()
    set(lib tsumugi_platform)
  endif()
  target_link_libraries(test_${name} PRIVATE ${lib} tsumugi_test_support)
  tsumugi_test_settings(test_${name})
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
