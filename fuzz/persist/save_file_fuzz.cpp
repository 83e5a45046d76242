// Fuzz target: arbitrary bytes as save/File1.sav (the state block given in the clear and
// scrambled here, so mutations reach the loaded state), read as the list and a load read them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/system_data.h"
#include "fuzz_folder.h"
#include "persist/save_files.h"
#include "persist/save_load_list.h"
#include "persist/scramble.h"
#include "platform/file_system.h"
#include "state/game_data.h"

namespace {

// Puts the input on disk as save 1, then takes it through the load list (open, select, sort twice)
// and through a direct read. World holds the game data, save files and settings that both routes
// use. It is built once and not reset between inputs, so what one input changes there can still be
// present for the next.
struct World {
  std::filesystem::path folder;
  CGameData data;
  CSaveFiles files;
  SystemData settings{};
  World() {
    folder = FuzzFolder("save");
    platform::makeFolders(folder / "script");
    const std::string script = "<KW>\r\n#\r\n";
    platform::writeFile(folder / "script" / "main.txt", script.data(), script.size());
    // Scripts come from the folder, so the small main.txt written above is enough and no archive
    // has to be built.
    data.debugSettings.scriptsFromFiles = 1;
    data.debugSettings.folder = folder.string() + "/";
    data.variables.Define("n", 0, -10, 10);
    data.variables.Define("G_n", 0, -10, 10);
    SaveFileServices s;
    // Points into World itself, which is allocated once and never moved or freed, so the pointer
    // stays good.
    s.data = &data;
    s.folder = folder / "save";
    s.key = "FUZZKEY8";
    s.messageBox = [](const std::string&, const std::string&, uint32_t) { return 1; };
    files.SetServices(std::move(s));
    SetDefaultValues(settings, 0);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static World* w = new World();
  std::vector<uint8_t> file(bytes, bytes + size);
  // The header stays as given. A file no longer than the header has no state block, and the test
  // also keeps the size subtraction below from wrapping. The key must equal the one given to the
  // save files, or the mutated bytes would not come back as written.
  if (file.size() > sizeof(SaveHeaderBlock)) {
    Scramble(ScrambleMode::kAdd, "FUZZKEY8", file.data() + sizeof(SaveHeaderBlock), file.size() - sizeof(SaveHeaderBlock));
  }
  platform::makeFolders(w->folder / "save");
  platform::writeFile(w->folder / "save" / "File1.sav", file.data(), file.size());
  SaveLoadList::Services ls;
  ls.files = &w->files;
  ls.settings = &w->settings;
  ls.messageBox = [](const std::string&, const std::string&, uint32_t) { return 1; };
  SaveLoadList list(std::move(ls), SaveDialogMode::kLoad);
  list.Open();
  list.SelectRows({0});
  list.Command(save_dialog::kSortDate);
  list.Command(save_dialog::kSortColour);
  w->files.ReadSave(1);
  return 0;
}
