# One object library per engine folder, built from every .cpp in it.
# Engine folders see only the engine's own headers: SDL, ImGui, FreeType and the other
# platform libraries are private to tsumugi_platform, so including them elsewhere fails.
function(tsumugi_subsystem name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(tsumugi_${name} OBJECT ${sources})
  target_include_directories(tsumugi_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(TSUMUGI_DEVELOPMENT)
    target_compile_definitions(tsumugi_${name} PUBLIC TSUMUGI_DEVELOPMENT=1)
  endif()
endfunction()

# A GoogleTest binary test_<name> from every *_test.cpp in tests/<name>/.
function(tsumugi_test_folder name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE tsumugi_engine GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${name} PRIVATE
    TSUMUGI_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TSUMUGI_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
