// Fuzz target: arbitrary bytes as a script, pre-scanned and run statement by statement.
#include <cstdint>
#include <memory>
#include <string_view>

#include "state/game_data.h"
#include "script/interpreter.h"
#include "state/reset_script_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CGameData* game = [] {
    auto* g = new CGameData();
    g->variables.Define("a", 0, -1000000, 1000000);
    g->variables.Define("G_flag", 0, 0, 1);
    g->variables.Define("x", 5, -1, 10);
    return g;
  }();
  ResetScriptState(*game);
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  game->scriptBuffer.assign(bytes.begin(), bytes.end());
  game->scriptBuffer.push_back(0);
  PreScan(game->scriptText, bytes);
  // Jumps may loop; a bounded number of steps covers every statement several times.
  const int32_t limit = game->scriptText.Count() * 4 + 64;
  for (int32_t i = 0; i < limit; ++i) {
    if (ParseStatement(*game) == kParseEnd) break;
  }
  return 0;
}
