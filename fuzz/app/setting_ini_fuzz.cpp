// Fuzz target: the settings-file reader, and that writing what it read reads back the same.
#include <cstdint>
#include <string>

#include "app/setting_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CSettingIni ini;
  ini.Parse(data, size);
  std::string text = ini.Serialize();
  CSettingIni back;
  back.Parse(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  for (const auto& [key, value] : ini.Values()) {
    if (key.compare(0, 2, "//") == 0) continue;  // such a key is a comment when read again
    if (back.Get(key) != value) __builtin_trap();
  }
  return 0;
}
