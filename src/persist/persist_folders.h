// Where save/ and sys/ live: beside the archives when that folder can be written, otherwise
// under $XDG_DATA_HOME/tsumugi/<game folder name>-<short hash of its path>/ (default
// ~/.local/share), so a game installed read-only still saves.
#pragma once
#include <filesystem>
#include <string>

struct PersistFolders {
  std::filesystem::path save;  // save/
  std::filesystem::path sys;   // sys/
  // The per-user folder when save/ or sys/ lives there, and how many files its first use
  // copied into it from the game folder (0 on later uses).
  std::filesystem::path user;
  int copiedFiles = 0;
};

// The user-data folder for a game installed at `installPath` (no check that it exists):
// <dataHome>/tsumugi/<name>-<8 hex digits of a hash of the absolute path>/. `dataHome` empty:
// $XDG_DATA_HOME, else $HOME/.local/share.
std::filesystem::path UserDataFolder(const std::filesystem::path& installPath, const std::string& dataHome = {});

// save/ and sys/ under the install path when each can be created and written (a probe file
// is made and removed); a folder that cannot be is placed in UserDataFolder instead, which is
// logged once. The folders are created. The first time a folder is placed there, it receives
// a copy of the files of the game folder's own (CopyIntoNewFolder).
PersistFolders ChoosePersistFolders(const std::filesystem::path& installPath, const std::string& dataHome = {});

// Where the debug log errorlog.txt is written: in the game folder when it can be written,
// else in UserDataFolder, which receives a copy of the game folder's errorlog.txt the first
// time (the game folder keeps its own copy).
std::filesystem::path ChooseLogFile(const std::filesystem::path& installPath, const std::string& dataHome = {});
