// A damaged persistent file kept aside instead of being overwritten: renamed to
// "<name>.damaged-YYYYMMDD-HHMM" (local time) beside itself, and said once in a message box.
#pragma once
#include <ctime>
#include <filesystem>
#include <string>

#include "persist/persist_message.h"

// The name the file is kept under at `when`: "<file>.damaged-YYYYMMDD-HHMM", with "-2", "-3" …
// appended while that name is taken.
std::filesystem::path DamagedFileName(const std::filesystem::path& file, const std::tm& when);
// Renames the file to DamagedFileName(now). The new path, or empty when it could not be renamed.
std::filesystem::path KeepDamagedFile(const std::filesystem::path& file);
// "<file> が壊れていたため、<kept> として残しました。<what is kept>" in one "警告！" box (the
// English gloss follows on standard error). `keptUtf8` names what was read of the file.
void ReportDamagedFile(const MessageBoxFunction& show, const std::filesystem::path& file,
                       const std::filesystem::path& keptAs, const char* keptUtf8);
