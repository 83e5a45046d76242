// Keeping a damaged persistent file aside.
#include "persist/damaged_file.h"

#include <cstdio>
#include <system_error>

#include "app/error_log.h"
#include "platform/local_time.h"
#include "platform/message_box.h"

namespace fs = std::filesystem;

// Moves a damaged file out of the way so that a fresh one can take its place without destroying
// it. KeepDamagedFile builds a free name from the local time and renames the file to it, and
// ReportDamagedFile then tells the player, with the returned path deciding which sentence is
// shown.
fs::path DamagedFileName(const fs::path& file, const std::tm& when) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, ".damaged-%04d%02d%02d-%02d%02d", when.tm_year + 1900, when.tm_mon + 1,
                when.tm_mday, when.tm_hour, when.tm_min);
  fs::path name = file;
  name += stamp;
  std::error_code ec;
  // A second damaged copy within the same minute gets "-2", so the earlier one is not replaced.
  for (int n = 2; fs::exists(name, ec) && n < 1000; ++n) {
    name = file;
    name += std::string(stamp) + "-" + std::to_string(n);
  }
  return name;
}

fs::path KeepDamagedFile(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  const std::tm local = platform::LocalTime(now);
  const fs::path kept = DamagedFileName(file, local);
  std::error_code ec;
  // The error_code form does not throw; a failed rename gives the empty path that
  // ReportDamagedFile tests.
  fs::rename(file, kept, ec);
  if (ec) {
    Log("%s is damaged and could not be kept aside: %s", file.string().c_str(), ec.message().c_str());
    return {};
  }
  Log("%s is damaged; kept as %s", file.string().c_str(), kept.string().c_str());
  return kept;
}

void ReportDamagedFile(const MessageBoxFunction& show, const fs::path& file, const fs::path& keptAs,
                       const char* keptUtf8) {
  std::string text = file.string() + " が壊れていたため、";
  text += keptAs.empty() ? std::string("別の名前で残すこともできませんでした。") : keptAs.filename().string() + " として残しました。";
  text += "\n";
  text += keptUtf8;
  ShowPersistMessage(show, text.c_str(), "警告！", platform::MB_OK | platform::MB_ICONWARNING);
}
