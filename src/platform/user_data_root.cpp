// The per-user data folder of the XDG base directories.
#include "platform/user_data_root.h"

#include <cstdlib>

namespace platform {

std::filesystem::path UserDataRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tsumugi";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "tsumugi";
  std::error_code ec;
  return std::filesystem::temp_directory_path(ec) / "tsumugi";
}

}  // namespace platform
