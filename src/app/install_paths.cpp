// Working-directory install paths.
#include "app/install_paths.h"

#include <filesystem>
#include <system_error>

#include "app/error_log.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"

// Fills InstallValues with the base folder and the archive paths found in it. SetUpPaths takes the
// current directory and leaves the rest to SetUpPathsIn. The names must stay in ArchiveIndex
// order, because one index picks both the name and its path.
const char* const kArchiveFileNames[kArchiveCount] = {"Pict.arc", "Script.arc", "Bgm.arc",
                                                      "Voice0.arc", "Voice1.arc", "Se.arc"};

void SetUpPathsIn(InstallValues& values, const std::string& folder) {
  values.installPath = folder;
  // The empty test comes first because back() needs at least one character; an empty folder
  // becomes "/".
  if (values.installPath.empty() || values.installPath.back() != '/') values.installPath += '/';
  static const std::string format = platform::sjis("実行Path %s\n");
  Log(format.c_str(), values.installPath.c_str());
  // An archive's file name is matched without regard to letter case ("pict.arc", "SCRIPT.ARC");
  // a missing one keeps its usual name, which its message shows.
  for (int i = 0; i < kArchiveCount; ++i) {
    auto found = platform::findPath(values.installPath, kArchiveFileNames[i]);
    values.archivePaths[i] = found ? found->string() : values.installPath + kArchiveFileNames[i];
  }
  values.installType = 0;
  values.mediaType.clear();
}

bool SetUpPaths(InstallValues& values, int mode) {
  if (mode != kWorkingDirectoryMode) {
    Log("SetUpPaths: install mode %d is not offered", mode);
    return false;
  }
  // With an error code, a failed lookup is logged and returned as false instead of throwing.
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  if (ec) {
    Log("SetUpPaths: the working directory cannot be read");
    return false;
  }
  SetUpPathsIn(values, cwd.string());
  return true;
}
