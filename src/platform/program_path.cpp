// The running program's folder, read from /proc (Linux; elsewhere it says nothing).
#include <system_error>

#include "platform/program_folder.h"

namespace platform {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace platform
