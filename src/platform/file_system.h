// File access for the engine: paths whose letter case may differ from the disk's, whole-file
// reads and writes, folders and save-file listing.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// Whether a name taken from game data stays below the folder it is looked up in: not empty, not
// absolute, no drive letter, no ".." component ('/' and '\\' both separate).
bool IsSafeRelativePath(std::string_view name);

// Finds `relative` below `base` matching each component without regard to ASCII letter case
// (an exact match wins). `relative` may use '/' or '\\' as separators. Returns the real path.
std::optional<fs::path> findPath(const fs::path& base, std::string_view relative);

// Reads a whole file; false when it cannot be opened or read.
bool readFile(const fs::path& path, std::vector<uint8_t>& out);
// Why a write failed.
enum class WriteFault {
  kNone,     // written
  kNoSpace,  // the disk (or the user's quota) is full
  kDenied,   // the folder may not be written (permissions, a read-only file system)
  kOther,    // anything else (an input/output error, a missing folder, ...)
};
// Writes a whole file durably: into "<path>.tmp", flushed to the disk, renamed over the file,
// and the folder flushed, so neither a crash nor a power cut leaves half a file behind. On any
// failure the temporary file is removed and the old file stays as it was; `fault` (when
// given) says why. False on failure.
bool writeFile(const fs::path& path, const void* data, size_t size, WriteFault* fault = nullptr);
// Whether a new file can be made and written in `folder`: a one-byte probe file is written
// (not flushed) and removed. kNone when it could.
WriteFault probeFolder(const fs::path& folder);
// The fault of a failed system call's error number.
WriteFault WriteFaultOf(int errorNumber);

// Creates the folder and its parents; true when it exists afterwards.
bool makeFolders(const fs::path& path);

// The file names (not paths) in `folder` that match "<prefix>*<suffix>" without regard to case,
// sorted by name.
std::vector<std::string> listFiles(const fs::path& folder, std::string_view prefix, std::string_view suffix);

}  // namespace platform
