// The two 64 KiB blend tables, filled once.
#include "graphics/blend_tables.h"

#include <mutex>

uint8_t MulTable[256][256];
uint8_t ComplementTable[256][256];

void InitBlendTables() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int v = 0; v < 256; ++v) {
      for (int a = 0; a < 256; ++a) {
        MulTable[v][a] = static_cast<uint8_t>(v * a / 255);
        ComplementTable[v][a] = static_cast<uint8_t>(v - v * a / 255);
      }
    }
  });
}

namespace {
// Filled during start-up as well, for code that reads the tables before any CDIB exists.
const bool g_filled = (InitBlendTables(), true);
}  // namespace
