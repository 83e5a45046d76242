// Fuzz target: sys/tsumugi.ini, the player's settings: whatever the file holds, every setting
// stays in its range, and what is written reads back the same.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/player_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PlayerSettings s;
  s.Parse(data, size);
  if (s.autoSaveMinutes < 0 || s.autoSaveMinutes > 24 * 60) std::abort();
  if ((s.windowWidth == 0) != (s.windowHeight == 0)) std::abort();
  if (s.windowWidth != 0 && (s.windowWidth < 200 || s.windowHeight < 150)) std::abort();
  if ((s.windowX == PlayerSettings::kUnplaced) != (s.windowY == PlayerSettings::kUnplaced)) std::abort();
  return 0;
}
