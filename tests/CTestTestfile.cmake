# CMake generated Testfile for 
# Source directory: /work/wt/win/tests
# Build directory: /work/wt/win/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/win/tests/test_app[1]_include.cmake")
include("/work/wt/win/tests/test_audio[1]_include.cmake")
include("/work/wt/win/tests/test_e2e[1]_include.cmake")
include("/work/wt/win/tests/test_effects[1]_include.cmake")
include("/work/wt/win/tests/test_game[1]_include.cmake")
include("/work/wt/win/tests/test_graphics[1]_include.cmake")
include("/work/wt/win/tests/test_message[1]_include.cmake")
include("/work/wt/win/tests/test_persist[1]_include.cmake")
include("/work/wt/win/tests/test_platform[1]_include.cmake")
include("/work/wt/win/tests/test_resources[1]_include.cmake")
include("/work/wt/win/tests/test_screens[1]_include.cmake")
include("/work/wt/win/tests/test_script[1]_include.cmake")
include("/work/wt/win/tests/test_state[1]_include.cmake")
add_test([=[fuzz_settings]=] "bash" "/work/wt/win/tests/fuzz_settings/check_fuzz_settings.sh")
set_tests_properties([=[fuzz_settings]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/wt/win/tests/CMakeLists.txt;40;add_test;/work/wt/win/tests/CMakeLists.txt;0;")
add_test([=[LayerOrder]=] "/usr/bin/cmake" "-DSOURCE_DIR=/work/wt/win" "-P" "/work/wt/win/cmake/check_layers.cmake")
set_tests_properties([=[LayerOrder]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/wt/win/tests/CMakeLists.txt;43;add_test;/work/wt/win/tests/CMakeLists.txt;0;")
add_test([=[OwnWording]=] "/usr/bin/cmake" "-DSOURCE_DIR=/work/wt/win" "-P" "/work/wt/win/cmake/check_wording.cmake")
set_tests_properties([=[OwnWording]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/wt/win/tests/CMakeLists.txt;45;add_test;/work/wt/win/tests/CMakeLists.txt;0;")
add_test([=[EditorGrammar]=] "/usr/bin/node" "/work/wt/win/tests/editors/grammar_test.js")
set_tests_properties([=[EditorGrammar]=] PROPERTIES  SKIP_RETURN_CODE "77" _BACKTRACE_TRIPLES "/work/wt/win/tests/CMakeLists.txt;51;add_test;/work/wt/win/tests/CMakeLists.txt;0;")
add_test([=[CleanSystem.BundleAndDeb]=] "/work/wt/win/tests/dist/clean_system_test.sh" "/work/wt/win")
set_tests_properties([=[CleanSystem.BundleAndDeb]=] PROPERTIES  SKIP_RETURN_CODE "77" TIMEOUT "1800" _BACKTRACE_TRIPLES "/work/wt/win/tests/CMakeLists.txt;59;add_test;/work/wt/win/tests/CMakeLists.txt;0;")
add_test([=[WebPage]=] "/usr/bin/python3" "/work/wt/win/tests/web/web_page_test.py" "--engine" "/work/wt/win/src/tsumugi" "--arc" "/work/wt/win/tools/arc/tsumugi-arc" "--web" "/work/wt/win/web/src" "--demo" "/work/wt/win/demo" "--work" "/work/wt/win/tests/web_page")
set_tests_properties([=[WebPage]=] PROPERTIES  TIMEOUT "1500" _BACKTRACE_TRIPLES "/work/wt/win/tests/CMakeLists.txt;67;add_test;/work/wt/win/tests/CMakeLists.txt;0;")
