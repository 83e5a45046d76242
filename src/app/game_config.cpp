// Built-in keys with their tsumugi.ini and command-line overrides.
#include "app/game_config.h"

#include <cstdint>
#include <vector>

#include "app/error_log.h"
#include "app/setting_ini.h"
#include "platform/file_system.h"

namespace {

// tsumugi.ini is written by people on any system: a line ends at LF, CR LF or CR. The settings
// reader ends lines only at CR, so every lone LF becomes one.
std::vector<uint8_t> withCrLineEnds(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    bool afterCr = i > 0 && bytes[i - 1] == '\r';
    // The length stays the same, since bytes are replaced and not inserted: "a\r\nb\nc" becomes
    // "a\r\nb\rc".
    out.push_back(bytes[i] == '\n' && !afterCr ? uint8_t('\r') : bytes[i]);
  }
  return out;
}

bool isKnownKey(std::string_view key) {
  for (std::string_view known : {kArchiveKeyName, kSaveKeyName, kReadFlagKeyName, kTitleName})
    if (key == known) return true;
  return false;
}

}  // namespace

// Also returns 0 when the file exists but cannot be read. A second call adds to the stored values
// and replaces those of the same name.
int GameConfig::Load(const std::filesystem::path& folder) {
  auto path = platform::findPath(folder, "tsumugi.ini");
  if (!path) return 0;
  std::vector<uint8_t> bytes;
  if (!platform::readFile(*path, bytes)) return 0;
  std::vector<uint8_t> lines = withCrLineEnds(bytes);
  CSettingIni ini;
  ini.Parse(lines.data(), lines.size());
  for (const auto& [key, value] : ini.Values()) {
    if (!isKnownKey(key)) Log("tsumugi.ini: unknown key %s (ignored)", key.c_str());
    // Unknown keys are stored too, but have no effect unless Get is asked for that name.
    m_file[key] = value;
  }
  return 1;
}

void GameConfig::SetOverride(std::string_view name, std::string_view value) {
  m_overrides[std::string(name)] = std::string(value);
}

std::string GameConfig::Get(std::string_view name, std::string_view builtIn) const {
  // The order of these lookups is the precedence, so it doesn't matter whether Load or SetOverride
  // ran first. A stored empty value counts as set and hides the built-in one.
  if (auto it = m_overrides.find(name); it != m_overrides.end()) return it->second;
  if (auto it = m_file.find(name); it != m_file.end()) return it->second;
  return std::string(builtIn);
}

namespace {

bool PrintableAscii(std::string_view s) {
  for (char c : s) {
    // Bytes from 0x80 up fail either way: as negative values where char is signed, as values above
    // 0x7E where it is not.
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

}  // namespace

std::string GameConfig::CheckPersistKeys() const {
  // The values come through Get, so a command-line override is checked as well. The first bad key
  // is reported, the save key before the read-flag key.
  const struct {
    std::string_view name;
    std::string value;
    size_t length;
  } keys[] = {{kSaveKeyName, SaveKey(), kSaveKeyLength}, {kReadFlagKeyName, ReadFlagKey(), kReadFlagKeyLength}};
  for (const auto& k : keys) {
    if (k.value.size() != k.length || !PrintableAscii(k.value)) {
      return std::string(k.name) + "= in tsumugi.ini must be exactly " + std::to_string(k.length) +
             " ASCII characters (it has " + std::to_string(k.value.size()) + " bytes)";
    }
  }
  return {};
}

GameConfig& gameConfig() {
  static GameConfig config;
  return config;
}
