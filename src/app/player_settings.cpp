// PlayerSettings: reading and writing sys/tsumugi.ini.
#include "app/player_settings.h"

#include <charconv>
#include <string>
#include <vector>

#include "app/error_log.h"
#include "app/setting_ini.h"
#include "platform/file_system.h"

namespace {

// Converts the player's settings to and from key=value text, with CSettingIni as the go-between.
// Load hands the file's bytes to Parse, which evens out the line ends, logs unknown keys and
// overwrites a field only when its text passes the range check in ReadNumber. Save fills a fresh
// CSettingIni from the fields. Both directions use the key names below, and a new key must also
// join the known list in Parse or it is logged as unknown.
constexpr const char* kAutoSave = "AutoSaveMinutes";
constexpr const char* kSpeech = "Speech";
constexpr const char* kClipboard = "Clipboard";
constexpr const char* kSmooth = "SmoothScaling";
constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";

// Writes `out` only on success, so callers keep their default otherwise. The whole text must be a
// number: "5x" stops before the x and "+5" fails at once.
bool ReadNumber(const CSettingIni& ini, const char* key, int32_t low, int32_t high, int32_t& out) {
  if (!ini.Has(key)) return false;
  const std::string text = ini.Get(key);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    Log("sys/tsumugi.ini: %s=%s is not a number from %d to %d (ignored)", key, text.c_str(), low, high);
    return false;
  }
  out = value;
  return true;
}

void ReadFlag(const CSettingIni& ini, const char* key, bool& out) {
  int32_t value = out ? 1 : 0;
  if (ReadNumber(ini, key, 0, 1, value)) out = value != 0;
}

}  // namespace

bool PlayerSettings::Load(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes;
  if (!platform::readFile(path, bytes)) return false;
  Parse(bytes.data(), bytes.size());
  return true;
}

void PlayerSettings::Parse(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  // Lines may end in LF, CR LF or CR: every lone LF becomes a CR for the reader.
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The test sees bytes already rewritten: in LF LF the first becomes CR and the second then
    // counts as its pair, which loses only an empty line.
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) bytes[i] = '\r';
  }
  CSettingIni ini;
  ini.Parse(bytes.data(), bytes.size());
  for (const auto& [key, value] : ini.Values()) {
    bool known = false;
    for (const char* k : {kAutoSave, kSpeech, kClipboard, kSmooth, kWidth, kHeight, kX, kY}) known = known || key == k;
    if (!known) Log("sys/tsumugi.ini: unknown key %s (ignored)", key.c_str());
  }
  ReadNumber(ini, kAutoSave, 0, 24 * 60, autoSaveMinutes);
  ReadFlag(ini, kSpeech, speech);
  ReadFlag(ini, kClipboard, clipboard);
  ReadFlag(ini, kSmooth, smoothScaling);
  int32_t w = 0, h = 0;
  // Both values must pass before either is stored: width 800 with height 100 changes nothing.
  if (ReadNumber(ini, kWidth, 200, 16384, w) && ReadNumber(ini, kHeight, 150, 16384, h)) {
    windowWidth = w;
    windowHeight = h;
  }
  int32_t x = 0, y = 0;
  // kUnplaced, -100000, lies outside this range, so no accepted coordinate can be mistaken for it.
  if (ReadNumber(ini, kX, -65536, 65536, x) && ReadNumber(ini, kY, -65536, 65536, y)) {
    windowX = x;
    windowY = y;
  }
}

bool PlayerSettings::Save(const std::filesystem::path& path) const {
  CSettingIni ini;
  ini.Set(kAutoSave, std::to_string(autoSaveMinutes));
  ini.Set(kSpeech, speech ? "1" : "0");
  ini.Set(kClipboard, clipboard ? "1" : "0");
  ini.Set(kSmooth, smoothScaling ? "1" : "0");
  if (windowWidth > 0 && windowHeight > 0) {
    ini.Set(kWidth, std::to_string(windowWidth));
    ini.Set(kHeight, std::to_string(windowHeight));
  }
  // An unset place is left out, since Parse would reject and log -100000 on the next start.
  if (windowX != kUnplaced && windowY != kUnplaced) {
    ini.Set(kX, std::to_string(windowX));
    ini.Set(kY, std::to_string(windowY));
  }
  platform::makeFolders(path.parent_path());
  if (!ini.Save(path)) {
    Log("sys/tsumugi.ini cannot be written");
    return false;
  }
  return true;
}
