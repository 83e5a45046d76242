// The per-user data folder on Windows: %APPDATA%\Tsumugi (the roaming application data).
#include <cstdlib>

#include "platform/user_data_root.h"

namespace platform {

std::filesystem::path UserDataRoot() {
  if (const wchar_t* appData = _wgetenv(L"APPDATA"); appData && *appData) return std::filesystem::path(appData) / "Tsumugi";
  std::error_code ec;
  return std::filesystem::temp_directory_path(ec) / "Tsumugi";
}

}  // namespace platform
