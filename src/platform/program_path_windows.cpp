// The running program's folder, the Windows form: the module file name of the executable.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/program_folder.h"

namespace platform {

std::filesystem::path ProgramFolder() {
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) return {};
    if (n < name.size()) return std::filesystem::path(std::wstring(name.data(), n)).parent_path();
    name.resize(name.size() * 2);
  }
}

}  // namespace platform
