// debugdata/debug.ini: four CP932 lines choosing the script source, its folder, the debug window and the key wait.
#include "state/debug_settings.h"

#include <cstring>
#include <vector>

#include "app/error_log.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"

namespace {

// One line read byte by byte: up to LF, or CR (the byte after it is skipped); at most 260 bytes.
std::string readLine(const std::string& bytes, size_t& pos) {
  std::string line;
  while (pos < bytes.size()) {
    char c = bytes[pos++];
    if (c == '\n') break;
    if (c == '\r') {
      if (pos < bytes.size()) ++pos;
      break;
    }
    // Bytes past the 259th are read and dropped, so an overlong line still ends at its own line
    // break and the next call starts on the following line.
    if (line.size() < 259) line.push_back(c);
  }
  return line;
}

// Compares the line with `text` over `n` bytes, the terminating NUL included.
bool sameOver(const std::string& line, const std::string& text, size_t n) {
  // Zero-filled buffers of exactly n bytes let a string shorter than n be compared without reading
  // past its end.
  std::vector<char> a(n, 0), b(n, 0);
  std::memcpy(a.data(), line.c_str(), std::min(n, line.size() + 1));
  std::memcpy(b.data(), text.c_str(), std::min(n, text.size() + 1));
  return std::memcmp(a.data(), b.data(), n) == 0;
}

}  // namespace

std::filesystem::path DebugSettings::FolderPath() const {
  std::string utf8 = platform::cp932ToUtf8(folder);
  // A path of this system; backslashes count as separators too, so that a folder written in
  // the other form (as earlier versions wrote it, or a trailing one) still reads.
  for (char& c : utf8) {
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(utf8);
}

void ParseDebugIni(const std::string& bytes, DebugSettings& settings) {
  size_t pos = 0;
  // The four calls run left to right and share pos, so their order is the line order of the file.
  // Once the bytes run out, the remaining lines come back empty.
  std::string l1 = readLine(bytes, pos), l2 = readLine(bytes, pos), l3 = readLine(bytes, pos), l4 = readLine(bytes, pos);
  // The lengths count the NUL: 13 two-byte characters give 26 bytes, plus 1 makes 27. A trailing
  // space or a missing line therefore fails the match and yields 0.
  settings.scriptsFromFiles = sameOver(l1, platform::sjis("スクリプト読込み：ファイル"), 27) ? 1 : 0;
  settings.folder = l2;
  settings.debugWindow = sameOver(l3, platform::sjis("デバッグウィンドウ：表示"), 25) ? 1 : 0;
  settings.keyWaitEachCommand = sameOver(l4, platform::sjis("命令単位KW：オン"), 17) ? 1 : 0;
}

std::string DefaultDebugIni(const std::filesystem::path& installFolder) {
  // The development folder beside the game, as a path of this system ending in its separator.
  const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  std::string folder;
  std::string base = installFolder.string();
  if (!platform::utf8ToCp932(base, folder)) folder = base;
  if (!folder.empty() && folder.back() != separator) folder.push_back(separator);
  folder += platform::sjis("開発環境") + separator;
  return platform::sjis("スクリプト読込み：アーカイブ") + "\r\n" + folder + "\r\n" +
         platform::sjis("デバッグウィンドウ：表示") + "\r\n" + platform::sjis("命令単位KW：オフ") + "\r\n";
}

void ReadOrCreateDebugIni(const std::filesystem::path& installFolder, DebugSettings& settings) {
  std::filesystem::path dir = installFolder / "debugdata";
  platform::makeFolders(dir);
  std::filesystem::path ini = dir / "debug.ini";
  std::vector<uint8_t> bytes;
  std::string text;
  // A file that is found but cannot be read takes the same branch as a missing one. The defaults
  // are then parsed from memory, so a failed write is only logged and the settings are still
  // filled.
  if (auto found = platform::findPath(dir, "debug.ini"); found && platform::readFile(*found, bytes)) {
    text.assign(bytes.begin(), bytes.end());
  } else {
    text = DefaultDebugIni(installFolder);
    if (!platform::writeFile(ini, text.data(), text.size())) Log("debug.ini could not be written");
  }
  ParseDebugIni(text, settings);
}

void LoadDebugSettings(const std::filesystem::path& installFolder, bool development, DebugSettings& settings) {
  settings = DebugSettings{};
  if (development) ReadOrCreateDebugIni(installFolder, settings);
}
