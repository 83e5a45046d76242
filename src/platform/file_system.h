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
// Writes a whole file (through a temporary file and a rename, so a crash never leaves half a
// file behind); false on failure.
bool writeFile(const fs::path& path, const void* data, size_t size);

// Creates the folder and its parents; true when it exists afterwards.
bool makeFolders(const fs::path& path);

// The file names (not paths) in `folder` that match "<prefix>*<suffix>" without regard to case,
// sorted by name.
std::vector<std::string> listFiles(const fs::path& folder, std::string_view prefix, std::string_view suffix);

}  // namespace platform
