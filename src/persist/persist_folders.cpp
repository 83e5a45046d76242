// The save and system folders and their per-user fallback.
#include "persist/persist_folders.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "app/error_log.h"
#include "persist/user_folder_copy.h"
#include "platform/file_system.h"
#include "platform/user_data_root.h"

namespace fs = std::filesystem;

namespace {

// FNV-1a over the path's bytes: short, stable across runs and builds.
uint32_t PathHash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    // XOR comes before the multiplication, and the product wraps at 32 bits. Changing either step
    // would give each install path another hash, and saves already kept in the per-user folder
    // would no longer be found.
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// Whether save/ or sys/ may be written where it is. A folder that exists and takes a new file
// stays the folder even when the disk is full: the probe byte that cannot be stored for lack
// of space says nothing about the folder (moving would hide every save and the settings), and
// the writes that then fail are reported one by one.
bool Writable(const fs::path& folder) {
  if (!platform::makeFolders(folder)) return false;
  const platform::WriteFault fault = platform::probeFolder(folder);
  if (fault == platform::WriteFault::kNone) return true;
  if (fault != platform::WriteFault::kNoSpace) return false;
  Log("%s: the disk is full; the folder is kept and writes that fail are reported", folder.string().c_str());
  std::fprintf(stderr, "%s: the disk is full: saves and settings cannot be written until space is freed\n",
               folder.string().c_str());
  return true;
}

}  // namespace

fs::path UserDataFolder(const fs::path& installPath, const std::string& dataHome) {
  std::error_code ec;
  fs::path absolute = fs::absolute(installPath, ec);
  if (ec) absolute = installPath;
  absolute = absolute.lexically_normal();
  std::string text = absolute.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  std::string name = fs::path(text).filename().string();
  if (name.empty()) name = "game";
  const fs::path root = dataHome.empty() ? platform::UserDataRoot() : fs::path(dataHome) / "tsumugi";
  char hash[9];
  std::snprintf(hash, sizeof hash, "%08x", PathHash(text));
  return root / (name + "-" + hash);
}

PersistFolders ChoosePersistFolders(const fs::path& installPath, const std::string& dataHome) {
  PersistFolders folders;
  folders.save = installPath / "save";
  folders.sys = installPath / "sys";
  // Existing folders are matched without regard to case, as the archives are.
  if (auto found = platform::findPath(installPath, "save")) folders.save = *found;
  if (auto found = platform::findPath(installPath, "sys")) folders.sys = *found;
  const bool saveOk = Writable(folders.save);
  const bool sysOk = Writable(folders.sys);
  if (saveOk && sysOk) return folders;
  fs::path user = UserDataFolder(installPath, dataHome);
  folders.user = user;
  // Its first use copies what the game folder holds: the saves and settings made before stay
  // within the player's reach (the originals stay where they are).
  if (!saveOk) {
    folders.copiedFiles += std::max(0, CopyIntoNewFolder(folders.save, user / "save"));
    folders.save = user / "save";
  }
  if (!sysOk) {
    folders.copiedFiles += std::max(0, CopyIntoNewFolder(folders.sys, user / "sys"));
    folders.sys = user / "sys";
  }
  platform::makeFolders(folders.save);
  platform::makeFolders(folders.sys);
  Log("The game folder cannot be written: %s%s kept in %s", saveOk ? "" : "save/ ", sysOk ? "" : "sys/",
      user.string().c_str());
  return folders;
}

fs::path ChooseLogFile(const fs::path& installPath, const std::string& dataHome) {
  if (Writable(installPath)) return installPath / "errorlog.txt";
  const fs::path user = UserDataFolder(installPath, dataHome);
  platform::makeFolders(user);
  if (CopyFileOnce(installPath / "errorlog.txt", user / "errorlog.txt"))
    std::fprintf(stderr, "tsumugi: the game folder cannot be written: errorlog.txt was copied to %s\n", user.string().c_str());
  return user / "errorlog.txt";
}
