// The font folders on Windows: fonts/ beside the engine (a game bundle's IPA fonts), fonts/ in
// the game folder, then the system's font folder.
#include <windows.h>

#include <cstdlib>

#include "platform/font_folders.h"
#include "platform/program_folder.h"

namespace platform {

std::vector<std::string> FontFolders() {
  std::vector<std::string> out;
  const std::filesystem::path program = ProgramFolder();
  if (!program.empty()) out.push_back((program / "fonts").generic_string());
  out.push_back("fonts");  // the game folder is the working directory
  wchar_t windows[MAX_PATH];
  const UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
  if (n > 0 && n < MAX_PATH) out.push_back((std::filesystem::path(windows) / "Fonts").generic_string());
  return out;
}

}  // namespace platform
