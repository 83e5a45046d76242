
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/win/tools/lint/lint_common.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_common.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_common.cpp.o.d"
  "/work/wt/win/tools/lint/lint_game.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_game.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_game.cpp.o.d"
  "/work/wt/win/tools/lint/lint_loops.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_loops.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_loops.cpp.o.d"
  "/work/wt/win/tools/lint/lint_report.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_report.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_report.cpp.o.d"
  "/work/wt/win/tools/lint/lint_script.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_script.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_script.cpp.o.d"
  "/work/wt/win/tools/lint/lint_tables.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_tables.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lint_tables.cpp.o.d"
  "/work/wt/win/tools/lint/lsp_docs.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lsp_docs.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lsp_docs.cpp.o.d"
  "/work/wt/win/tools/lint/lsp_server.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lsp_server.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lsp_server.cpp.o.d"
  "/work/wt/win/tools/lint/lsp_text.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lsp_text.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lsp_text.cpp.o.d"
  "/work/wt/win/tools/lint/lsp_transport.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lsp_transport.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lsp_transport.cpp.o.d"
  "/work/wt/win/tools/lint/lsp_workspace.cpp" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lsp_workspace.cpp.o" "gcc" "tools/lint/CMakeFiles/tsumugi_lint_core.dir/lsp_workspace.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/win/src/script/CMakeFiles/tsumugi_script.dir/DependInfo.cmake"
  "/work/wt/win/src/message/CMakeFiles/tsumugi_message.dir/DependInfo.cmake"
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
