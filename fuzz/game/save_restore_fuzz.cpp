// Fuzz target: arbitrary bytes as save/File1.sav (the state block given in the clear and
// scrambled here with the game's key, so mutations reach the loaded state), loaded through the
// save/load dialog during play and restored into the game scene, which then runs on it: the
// pictures, layers, windows, choices, sounds and weather rebuilt from the state, a page drawn and
// the story clicked on.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/game_config.h"
#include "fuzz_game.h"
#include "persist/save_file_layout.h"
#include "persist/scramble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static fuzz_game::Game* game = new fuzz_game::Game("save-restore");
  std::vector<uint8_t> file(bytes, bytes + size);
  if (file.size() > sizeof(SaveHeaderBlock)) {
    Scramble(ScrambleMode::kAdd, kDefaultSaveKey, file.data() + sizeof(SaveHeaderBlock),
             file.size() - sizeof(SaveHeaderBlock));
  }
  game->Write("save/File1.sav", file.data(), file.size());
  // The load dialog on the first page; the first row is slot 1.
  game->Run(70, "main.txt", true, "15 key l\n17 select 0\n19 answer ok\n19 control 1067\n");
  return 0;
}
