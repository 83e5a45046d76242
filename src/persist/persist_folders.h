// Where save/ and sys/ live: beside the archives when that folder can be written, otherwise
// under $XDG_DATA_HOME/tsumugi/<game folder name>-<short hash of its path>/ (default
// ~/.local/share), so a game installed read-only still saves.
#pragma once
#include <filesystem>
#include <string>

struct PersistFolders {
  std::filesystem::path save;  // save/
  std::filesystem::path sys;   // sys/
};

// The user-data folder for a game installed at `installPath` (no check that it exists):
// <dataHome>/tsumugi/<name>-<8 hex digits of a hash of the absolute path>/. `dataHome` empty:
// $XDG_DATA_HOME, else $HOME/.local/share.
std::filesystem::path UserDataFolder(const std::filesystem::path& installPath, const std::string& dataHome = {});

// save/ and sys/ under the install path when each can be created and written (a probe file
// is made and removed); a folder that cannot be is placed in UserDataFolder instead, which is
// logged once. The folders are created.
PersistFolders ChoosePersistFolders(const std::filesystem::path& installPath, const std::string& dataHome = {});
