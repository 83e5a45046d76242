// The places an installed or bundled engine keeps its parts, found from the program's folder.
#include "platform/program_folder.h"

namespace platform {

std::vector<std::filesystem::path> ShippedPartFolders(const std::filesystem::path& prefixSub) {
  std::vector<std::filesystem::path> places;
  const std::filesystem::path here = ProgramFolder();
  if (here.empty()) return places;
  places.push_back(here);
  if (here.filename() == "bin") places.push_back(here.parent_path() / prefixSub);
  return places;
}

}  // namespace platform
