// Built-in keys with their tsumugi.ini and command-line overrides.
#include "app/game_config.h"

#include "app/setting_ini.h"
#include "platform/file_system.h"

int GameConfig::Load(const std::filesystem::path& folder) {
  auto path = platform::findPath(folder, "tsumugi.ini");
  if (!path) return 0;
  CSettingIni ini;
  if (!ini.Load(*path)) return 0;
  for (const auto& [key, value] : ini.Values()) m_file[key] = value;
  return 1;
}

void GameConfig::SetOverride(std::string_view name, std::string_view value) {
  m_overrides[std::string(name)] = std::string(value);
}

std::string GameConfig::Get(std::string_view name, std::string_view builtIn) const {
  if (auto it = m_overrides.find(name); it != m_overrides.end()) return it->second;
  if (auto it = m_file.find(name); it != m_file.end()) return it->second;
  return std::string(builtIn);
}

namespace {

bool PrintableAscii(std::string_view s) {
  for (char c : s) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

}  // namespace

std::string GameConfig::CheckPersistKeys() const {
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
