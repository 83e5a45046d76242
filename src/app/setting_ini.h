// CSettingIni: the key=value settings files (sys/setting.ini, tsumugi.ini): reader, lookup, writer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

class CSettingIni {
 public:
  // Reads a loose file; 1 when it could be read (its lines replace nothing already held: the
  // first line with a key wins), 0 when it cannot be opened.
  int Load(const std::filesystem::path& path);
  // The same rules over bytes already read (for example a member of an archive):
  // blanks and tabs are dropped everywhere; a CR ends a line (a LF right after it is skipped),
  // any other byte (a lone LF too) belongs to the line; empty lines and lines beginning with
  // "//" are dropped; a line is key "=" value when its first "=" has at least one byte after it.
  void Parse(const uint8_t* data, size_t size);
  // The value of a key, empty when absent.
  std::string Get(std::string_view key) const;
  bool Has(std::string_view key) const { return m_values.find(key) != m_values.end(); }
  // Replaces or adds a value.
  void Set(std::string_view key, std::string_view value);
  // Writes every key in ascending byte order as key "=" value CR LF; 0 when the file cannot be
  // written.
  int Save(const std::filesystem::path& path) const;
  std::string Serialize() const;
  const std::map<std::string, std::string, std::less<>>& Values() const { return m_values; }

 private:
  std::map<std::string, std::string, std::less<>> m_values;
};

// Reads <installPath>/sys/setting.ini (creating sys/ when missing) and returns the movie-skip
// flag: 1 when "ムービーの読み飛ばし" begins with "ON". When the file cannot be opened the flag is
// 0 and the file is written with that key set to "OFF".
int32_t LoadSettingsFile(const std::filesystem::path& installPath);
// The same for the setting.ini of a sys/ folder wherever it is (the per-user folder when the
// game folder cannot be written).
int32_t LoadSettingsFileIn(const std::filesystem::path& sysFolder);
