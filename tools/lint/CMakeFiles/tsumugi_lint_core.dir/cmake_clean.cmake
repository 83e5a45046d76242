file(REMOVE_RECURSE
  "CMakeFiles/tsumugi_lint_core.dir/lint_common.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lint_common.cpp.o.d"
  "CMakeFiles/tsumugi_lint_core.dir/lint_game.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lint_game.cpp.o.d"
  "CMakeFiles/tsumugi_lint_core.dir/lint_loops.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lint_loops.cpp.o.d"
  "CMakeFiles/tsumugi_lint_core.dir/lint_report.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lint_report.cpp.o.d"
  "CMakeFiles/tsumugi_lint_core.dir/lint_script.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lint_script.cpp.o.d"
  "CMakeFiles/tsumugi_lint_core.dir/lint_tables.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lint_tables.cpp.o.d"
  "CMakeFiles/tsumugi_lint_core.dir/lsp_docs.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lsp_docs.cpp.o.d"
  "CMakeFiles/tsumugi_lint_core.dir/lsp_server.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lsp_server.cpp.o.d"
  "CMakeFiles/tsumugi_lint_core.dir/lsp_text.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lsp_text.cpp.o.d"
  "CMakeFiles/tsumugi_lint_core.dir/lsp_transport.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lsp_transport.cpp.o.d"
  "CMakeFiles/tsumugi_lint_core.dir/lsp_workspace.cpp.o"
  "CMakeFiles/tsumugi_lint_core.dir/lsp_workspace.cpp.o.d"
  "libtsumugi_lint_core.a"
  "libtsumugi_lint_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tsumugi_lint_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
