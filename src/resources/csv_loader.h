// Loading the CSV tables from the Script archive (or loose files) with the player's messages, in
// the start-up order.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/csv_tables.h"

class CArchive;
struct SystemData;

// Where the tables come from: the Script archive, or (development file mode) the folder
// <scriptFolder>/csv/. With neither, the named file is read loose from scriptFolder.
struct CsvSource {
  CArchive* archive = nullptr;
  bool fromFiles = false;
  std::filesystem::path scriptFolder;
};

// Reads a whole table. In archive mode a missing entry shows "スクリプトがありません"; in file
// mode a file that cannot be read shows `fileMessage` (when not empty). 1 on success.
int ReadCsvData(const CsvSource& source, const std::string& file, const std::string& fileMessage,
                std::vector<uint8_t>& out);

// One loader per table: 1 on success, 0 when the file is missing (the table is then empty).
int LoadNumCsv(const CsvSource& source, ScriptVariable* rows, int capacity, int32_t* count);
int LoadIconCsv(const CsvSource& source, IconTable& table);
int LoadHighlightCsv(const CsvSource& source, HighlightTable& table);
int LoadNamePlateCsv(const CsvSource& source, NamePlateTable& table);
int LoadBgmCsv(const CsvSource& source, BgmTable& table);
int LoadSceneCsv(const CsvSource& source, SceneTable& table);
int LoadCgCsv(const CsvSource& source, CgTable& table);

// The seven start-up tables in their order with their messages (caption "ERROR"): 0 when
// num.csv fails (start-up stops), else 1 (the other tables' failures are reported and skipped).
int LoadStartupTables(const CsvSource& source, CsvTables& tables, ScriptVariable* variables, int capacity,
                      int32_t* variableCount);
