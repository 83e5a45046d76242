// Linting a freshly built game and translating its findings to source places.
#include "build_lint.h"

#include <algorithm>
#include <cstdio>

#include "lint_checks.h"
#include "lint_game.h"

// If loading fails the checks are skipped, but whatever the report already holds is still printed
// and counted.
size_t LintBuiltGame(const std::filesystem::path& game, const std::string& key, const BuildLintMap& map) {
  LintReport report;
  LintGame lint;
  if (lint.Load(game, key, report)) LintAll(lint, report);
  for (const Finding& f : report.Findings()) {
    std::string file = f.file;
    int line = f.line;
    std::string k = file;
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    auto src = map.sources.find(k);
    // A finding in a file the map does not know keeps its built name and line.
    if (src != map.sources.end()) {
      file = src->second;
      auto lines = map.tableLines.find(k);
      if (lines != map.tableLines.end() && line > 0 && size_t(line) <= lines->second.size())
        line = lines->second[size_t(line) - 1];
    }
    if (line > 0)
      std::printf("%s:%d: %s\n", file.c_str(), line, f.message.c_str());
    else
      std::printf("%s: %s\n", file.c_str(), f.message.c_str());
  }
  return report.Count();
}
