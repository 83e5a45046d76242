// Internal to the platform layer: where the fontconfig-free face map looks for font files.
#pragma once
#include <string>
#include <vector>

namespace platform {

// The folders, first choice first, as paths with '/' separators and no trailing separator.
std::vector<std::string> FontFolders();

}  // namespace platform
