// LoadScript: a script from the script archive (or, in file mode, from the debug folder) into ScriptText.
#include <cstring>
#include <string>
#include <vector>

#include "app/error_log.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/archive.h"
#include "state/game_data.h"
#include "script/interpreter.h"

namespace {

constexpr uint32_t kMaxScriptSize = 64u << 20;  // far beyond any script; the 2 MB benchmark script is large

// The box names the script (CP932) after the engine's own words.
void fail(CGameData& data, const char* utf8Message, const std::string& name) {
  data.Host().ShowError(data, (platform::sjis(std::string(utf8Message) + "：") + name).c_str(), false);
}


// Reads the file into `buffer` (size + 1 bytes, the last one 0); 1, or 0 after the error box.
int32_t readScriptFile(CGameData& data, const std::string& name, std::vector<char>& buffer) {
  if (!data.debugSettings.scriptsFromFiles) {
    uint32_t size = 0;
    if (!data.scriptArchive || !data.scriptArchive->GetSize(name, &size)) {
      fail(data, "スクリプトサイズが取得できませんでした", name);
      return 0;
    }
    if (size > kMaxScriptSize) {
      // Only a damaged table gives such a size; refuse it instead of trying to allocate it.
      fail(data, "スクリプト領域確保できませんでした", name);
      return 0;
    }
    buffer.assign(static_cast<size_t>(size) + 1, 0);
    if (!data.scriptArchive->Read(name, buffer.data(), size)) {
      fail(data, "スクリプトファイルが読み込めませんでした", name);
      return 0;
    }
    return 1;
  }
  // Checked in UTF-8, where no second byte of a double-byte character can pass for a backslash.
  std::string utf8 = platform::cp932ToUtf8(name);
  if (!platform::IsSafeRelativePath(utf8)) {
    Log("LoadScript: script name leaves the script folder: %s", name.c_str());
    fail(data, "スクリプトファイルが読み込めませんでした", name);
    return 0;
  }
  auto path = platform::findPath(data.debugSettings.FolderPath(), "script/" + utf8);
  std::vector<uint8_t> bytes;
  if (!path || !platform::readFile(*path, bytes)) {
    fail(data, "スクリプトファイルが読み込めませんでした", name);
    return 0;
  }
  if (bytes.size() > kMaxScriptSize) {
    fail(data, "スクリプト領域確保できませんでした", name);
    return 0;
  }
  buffer.assign(bytes.begin(), bytes.end());
  buffer.push_back(0);
  return 1;
}

}  // namespace

int32_t LoadScript(CGameData& data, const char* name) {
  SaveImage& s = data.saveImage;
  std::string wanted(name ? name : "");
  if (wanted.size() >= sizeof(s.scriptName)) {
    // The name field holds 31 bytes, as do archive member names: such a script cannot exist.
    Log("LoadScript: script name longer than 31 bytes: %s", wanted.c_str());
    fail(data, "スクリプトサイズが取得できませんでした", wanted);
    return 0;
  }
  std::vector<char> buffer;
  if (!readScriptFile(data, wanted, buffer)) {
    // The old script stays loaded, and so does its name, so that the name always matches the
    // statements (a save made now reloads the right file).
    return 0;
  }
  std::memset(s.scriptName, 0, sizeof(s.scriptName));
  std::memcpy(s.scriptName, wanted.data(), wanted.size());
  data.scriptBuffer = std::move(buffer);
  s.pc = 0;
  PreScan(data.scriptText, std::string_view(data.scriptBuffer.data(), data.scriptBuffer.size() - 1));
  data.Host().OnScriptLoaded(data, s.scriptName);
  return 1;
}
