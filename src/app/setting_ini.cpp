// The settings-file reader and writer, and the movie-skip key of sys/setting.ini.
#include "app/setting_ini.h"

#include <vector>

#include "app/error_log.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"

// Keeps settings in a map ordered by key, filled from bytes and written back as text. Parse never
// replaces a key already held, while Set does, and Save writes what Serialize builds from the map.
// LoadSettingsFileIn uses all of these to read one flag, or to create the file when it cannot be
// read.
int CSettingIni::Load(const std::filesystem::path& path) {
  std::vector<uint8_t> data;
  if (!platform::readFile(path, data)) return 0;
  Parse(data.data(), data.size());
  return 1;
}

void CSettingIni::Parse(const uint8_t* data, size_t size) {
  std::string line;
  auto finish = [&] {
    if (line.empty() || line.compare(0, 2, "//") == 0) {
      line.clear();
      return;
    }
    size_t eq = line.find('=');
    // Splits at the first "=": "a=b=c" stores "b=c" under "a", and "a=" is dropped.
    if (eq != std::string::npos && eq + 1 < line.size()) m_values.try_emplace(line.substr(0, eq), line.substr(eq + 1));
    line.clear();
  };
  for (size_t i = 0; i < size; ++i) {
    uint8_t c = data[i];
    // The second byte of a CP932 character is 0x40 or higher, so dropping blanks and tabs cannot
    // break one.
    if (c == ' ' || c == '\t') continue;
    if (c == '\r') {
      finish();
      if (i + 1 < size && data[i + 1] == '\n') ++i;
      continue;
    }
    line.push_back(char(c));
  }
  // Takes the last line when no CR ends it.
  finish();
}

std::string CSettingIni::Get(std::string_view key) const {
  auto it = m_values.find(key);
  return it == m_values.end() ? std::string() : it->second;
}

void CSettingIni::Set(std::string_view key, std::string_view value) {
  auto it = m_values.find(key);
  if (it != m_values.end())
    it->second = std::string(value);
  else
    m_values.emplace(std::string(key), std::string(value));
}

std::string CSettingIni::Serialize() const {
  std::string out;
  for (const auto& [key, value] : m_values) out += key + "=" + value + "\r\n";
  return out;
}

int CSettingIni::Save(const std::filesystem::path& path) const {
  std::string text = Serialize();
  return platform::writeFile(path, text.data(), text.size()) ? 1 : 0;
}

int32_t LoadSettingsFile(const std::filesystem::path& installPath) { return LoadSettingsFileIn(installPath / "sys"); }

int32_t LoadSettingsFileIn(const std::filesystem::path& folder) {
  platform::makeFolders(folder);
  std::filesystem::path path = folder / "setting.ini";
  // Keys are compared byte by byte, so the name is converted to the file's encoding first.
  static const std::string key = platform::sjis("ムービーの読み飛ばし");
  CSettingIni ini;
  // An absent key gives an empty string, which does not match "ON" and yields 0.
  if (ini.Load(path)) return ini.Get(key).compare(0, 2, "ON") == 0 ? 1 : 0;
  ini.Set(key, "OFF");
  if (!ini.Save(path)) Log("LoadSettingsFile: %s could not be written", path.string().c_str());
  return 0;
}
