// Fuzz target: arbitrary bytes as sys/system.dat, then the engine runs with them as a player
// meets them: the title for a few frames, then the story from its start through one page (typed
// at the stored text speed, drawn in the stored window colour and font looks, the music and
// voices at the stored volumes, the next page by the stored auto-page speed).
#include <cstddef>
#include <cstdint>

#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static fuzz_game::Game* game = new fuzz_game::Game("system-play");
  game->Write("sys/system.dat", bytes, size);
  game->Run(20, "", false);
  // The title wrote the file back (clamped); the story reads the bytes as they came.
  game->Write("sys/system.dat", bytes, size);
  game->Run(45, "main.txt", true);
  return 0;
}
