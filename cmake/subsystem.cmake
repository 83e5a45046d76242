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

# A GoogleTest binary test_<name> from every *_test.cpp in tests/<name>/, linked against the
# engine folder of the same name (and so everything below it) when there is one.
function(tsumugi_test_folder name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/run_process.cpp)
  # The lower folders' tests link only that folder and the ones beneath it. From the script
  # engine up, scenes reach their siblings (the game scene drives the message window and the
  # transitions), so those tests and the end-to-end tests link the whole engine.
  set(lower_folders platform res app resources graphics audio)
  if(NOT name IN_LIST lower_folders)
    set(lib tsumugi_engine)
    target_sources(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_game.cpp)
  elseif(TARGET tsumugi_${name})
    set(lib tsumugi_${name})
  else()
    set(lib tsumugi_platform)
  endif()
  target_link_libraries(test_${name} PRIVATE ${lib} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(test_${name} PRIVATE
    TSUMUGI_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TSUMUGI_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
