// Settings files from archives or loose files.
#include "resources/setting_ini_source.h"

#include <vector>

#include "app/setting_ini.h"
#include "resources/archive.h"

// Reads the whole resource into memory first and parses it from there, so a failed read leaves
// `ini` unchanged.
int LoadSettingIni(CSettingIni& ini, std::string_view name, CArchive* archive, const std::string& folder) {
  std::vector<uint8_t> bytes;
  if (!ReadResource(archive, name, bytes, folder)) return 0;
  ini.Parse(bytes.data(), bytes.size());
  return 1;
}
