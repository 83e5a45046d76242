// The running program's folder, read from /proc (Linux).
#include "platform/program_folder.h"

#include <system_error>

namespace platform {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

std::vector<std::filesystem::path> ShippedPartFolders(const std::filesystem::path& prefixSub) {
  std::vector<std::filesystem::path> places;
  const std::filesystem::path here = ProgramFolder();
  if (here.empty()) return places;
  places.push_back(here);
  if (here.filename() == "bin") places.push_back(here.parent_path() / prefixSub);
  return places;
}

}  // namespace platform
