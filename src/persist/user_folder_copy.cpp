// Copying the game folder's save/ and sys/ into the per-user folder on its first use.
#include "persist/user_folder_copy.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "app/error_log.h"
#include "platform/file_system.h"

namespace fs = std::filesystem;

namespace {

bool CopyFile(const fs::path& from, const fs::path& to) {
  std::vector<uint8_t> bytes;
  if (!platform::readFile(from, bytes)) {
    Log("%s could not be read; it is not copied to %s", from.string().c_str(), to.string().c_str());
    return false;
  }
  if (!platform::writeFile(to, bytes.data(), bytes.size())) {
    Log("%s could not be written", to.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int CopyIntoNewFolder(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (fs::exists(to, ec) || ec) return 0;
  // Appended in place: GCC 12 warns wrongly about operator+ on a string made from a literal.
  std::string stagingName = ".";
  stagingName += to.filename().string();
  stagingName += ".copying";
  const fs::path staging = to.parent_path() / stagingName;
  fs::remove_all(staging, ec);  // what a copy cut short left
  if (!platform::makeFolders(staging)) return platform::makeFolders(to) ? 0 : -1;
  int copied = 0;
  if (fs::is_directory(from, ec)) {
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // A temporary file is what a write cut short left behind: not a file of the game.
      if (!it->is_regular_file(ec) || (name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)) continue;
      if (CopyFile(it->path(), staging / name)) ++copied;
    }
  }
  fs::rename(staging, to, ec);
  if (ec) {
    Log("%s could not be renamed to %s: %s", staging.string().c_str(), to.string().c_str(), ec.message().c_str());
    fs::remove_all(staging, ec);
    return platform::makeFolders(to) ? 0 : -1;
  }
  return copied;
}

bool CopyFileOnce(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (fs::exists(to, ec) || ec || !fs::is_regular_file(from, ec)) return false;
  return CopyFile(from, to);
}
