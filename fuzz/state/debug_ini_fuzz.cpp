// Fuzz target: the four lines of debugdata/debug.ini and the folder they name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "state/debug_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DebugSettings settings;
  ParseDebugIni(std::string(reinterpret_cast<const char*>(data), size), settings);
  if (settings.folder.size() > 259) std::abort();  // a line keeps at most 259 bytes
  if (settings.scriptsFromFiles > 1 || settings.debugWindow > 1 || settings.keyWaitEachCommand > 1) std::abort();
  (void)settings.FolderPath();
  return 0;
}
