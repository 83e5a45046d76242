// A game as the engine sees it: its archives, its CSV tables, its variables and every script pre-scanned.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/install_paths.h"
#include "app/system_data.h"
#include "lint_report.h"
#include "resources/archive.h"
#include "resources/csv_tables.h"
#include "state/script_text.h"
#include "state/variable_table.h"

struct LintScriptFile {
  std::string name;          // CP932, as stored in the archive
  std::string bytes;         // the member's bytes
  ScriptText text;
  std::vector<size_t> lineStarts;  // byte offsets where lines begin (LF, CR LF or CR ends a line)

  // The 1-based line of a byte offset.
  int LineOf(size_t offset) const;
};

class LintGame {
 public:
  LintGame();
  // Opens the archives of `folder` with `key` and reads the tables and scripts. Problems found
  // on the way (missing archives, unreadable members) go to `report`. False when there is no
  // script archive to check.
  bool Load(const std::filesystem::path& folder, const std::string& key, LintReport& report);

  std::filesystem::path folder;
  CArchive archives[kArchiveCount];
  bool opened[kArchiveCount] = {};
  std::unique_ptr<CsvTables> tables;
  VariableTable variables;
  SystemData* system = nullptr;  // name.csv's names and colours
  std::map<std::string, LintScriptFile> scripts;  // by archive key (lower-cased name)
  std::map<std::string, std::string> csvFiles;    // lower-cased name → bytes

  // The script of that name (archive name rule), or null.
  const LintScriptFile* Script(const std::string& name) const;
  // True when the archive holds a member of that name (stored size not 0).
  bool Has(ArchiveIndex archive, const std::string& name) const;

 private:
  std::unique_ptr<SystemData> m_system;
};

// CP932 bytes as UTF-8 for messages.
std::string Utf8(const std::string& cp932);
