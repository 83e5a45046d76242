// Where the running program lives, and the places an installed or bundled engine keeps its parts.
#pragma once
#include <filesystem>
#include <vector>

namespace platform {

// The folder holding the running program (empty when the system does not say).
std::filesystem::path ProgramFolder();

// The folders, nearest first, where a part the engine ships beside itself may lie: the program's
// own folder, then `prefixSub` under the install prefix (the parent of a `bin/` program folder).
// `prefixSub` is relative, e.g. "lib/tsumugi" or "share/tsumugi".
std::vector<std::filesystem::path> ShippedPartFolders(const std::filesystem::path& prefixSub);

}  // namespace platform
