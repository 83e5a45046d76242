// LoadData: the start-up loading of the archives and the data tables, with the player's messages.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/install_paths.h"
#include "resources/csv_tables.h"

class CArchive;

struct LoadDataContext {
  const InstallValues* install = nullptr;    // the six archive paths
  CArchive* archives[kArchiveCount] = {};    // by ArchiveIndex, all six required
  std::string key;                           // the table key of all six archives
  bool scriptsFromFiles = false;             // development: scripts and tables from loose files
  std::filesystem::path scriptFolder;        // their folder (tables in its csv/)
  CsvTables* tables = nullptr;
  ScriptVariable* variables = nullptr;       // num.csv rows (the script variables)
  int variableCapacity = kNumCapacity;
  int32_t* variableCount = nullptr;
  std::function<void(CArchive*)> givePictArchive;  // the picture loader reads every bitmap through it
  std::function<void()> bindSoundChannels;         // channels 0–1 BGM, 2–4 SE, 5–7 Voice0 then Voice1
  std::function<void()> readMoreTables;            // after the seven (name.csv), its messages in their box
};

// 1. cache limits 0; 2. Pict archive to the picture loader; 3. Script archive (unless scripts come
// from files); 4. Pict; 5. BGM and SE (each missing one: its message, then 0); 6. Voice0 and
// Voice1 when present; 7. the seven tables (num.csv failing gives 0), every table's problem in
// one box, a line each (ResourceMessageBatch); 8. sound channels. 1 on success. Every message is
// an "ERROR" box owned by the main window.
// When an archive's table does not decode with the key (ArchiveOpenStatus::kKeyMismatch), its
// message names the archive's file and says how to give the right key; when the archive is
// damaged (kDamaged: emptied, cut short) the message names it as damaged; else (missing) the
// message above.
int LoadData(LoadDataContext& context);
// That message for the archive at `path` (CP932).
std::string KeyMismatchMessage(const std::string& path);
// The message for an archive that exists but is damaged (ArchiveOpenStatus::kDamaged): cut short,
// emptied or overwritten (CP932).
std::string DamagedArchiveMessage(const std::string& path);
