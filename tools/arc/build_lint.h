// The lint pass of tsumugi-arc build: the built game checked as tsumugi-lint checks it, each
// finding pointed back at the source file and line it comes from.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct BuildLintMap {
  std::map<std::string, std::string> sources;            // lower-cased member (UTF-8) → source path
  std::map<std::string, std::vector<int>> tableLines;    // lower-cased table → source line of each built line
};

// Prints the findings ("FILE:LINE: message", FILE below the source folder) and returns their count.
size_t LintBuiltGame(const std::filesystem::path& game, const std::string& key, const BuildLintMap& map);
