// The install values: the base folder for sys/ and save/ and the paths of the six archives.
#pragma once
#include <cstdint>
#include <string>

// Archive paths in the order the application keeps them.
enum ArchiveIndex { kPictArchive = 0, kScriptArchive, kBgmArchive, kVoice0Archive, kVoice1Archive, kSeArchive,
                    kArchiveCount };

// The archives' file names, by ArchiveIndex.
extern const char* const kArchiveFileNames[kArchiveCount];

struct InstallValues {
  std::string installPath;  // ends with '/'
  std::string archivePaths[kArchiveCount];
  int32_t installType = 0;
  std::string mediaType;
};

constexpr int kWorkingDirectoryMode = 0;

// Working-directory mode: the install path is the current directory with a '/' appended when it
// lacks one ("実行Path %s" is logged), each archive path is the install path and the archive's
// name (the file of that name in any letter case when there is one). True on success. Installer mode (a registry) does not exist here: other modes return
// false.
bool SetUpPaths(InstallValues& values, int mode = kWorkingDirectoryMode);
// The same for a given folder (what working-directory mode does with the current directory).
void SetUpPathsIn(InstallValues& values, const std::string& folder);
