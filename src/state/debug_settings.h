// DebugSettings: the development configuration read from debugdata/debug.ini (tsumugi-debug only).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

struct DebugSettings {
  int32_t scriptsFromFiles = 0;  // 1: scripts and CSV tables are loose files under `folder`
  std::string folder;            // CP932 bytes as written in debug.ini, ending in a separator
  int32_t debugWindow = 0;       // 1: the debug window is shown
  int32_t keyWaitEachCommand = 0;  // 1: a key wait after every command

  // The folder as a path of this system (backslashes count as separators too: debug.ini files
  // of earlier versions).
  std::filesystem::path FolderPath() const;
};

// Start-up: with `development` (the development switch of the engine) reads, creating it with
// the defaults when missing, <installFolder>/debugdata/debug.ini into `settings`; otherwise
// leaves every value 0 / empty.
void LoadDebugSettings(const std::filesystem::path& installFolder, bool development, DebugSettings& settings);

// The four-line reading and the defaults file.
void ParseDebugIni(const std::string& bytes, DebugSettings& settings);
std::string DefaultDebugIni(const std::filesystem::path& installFolder);
void ReadOrCreateDebugIni(const std::filesystem::path& installFolder, DebugSettings& settings);
