// Fuzz target: arbitrary bytes as sys/kidoku.dat — taken as an image and read and written
// everywhere, then loaded against a small Script archive (which rebuilds what does not match).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_folder.h"
#include "persist/read_flags.h"
#include "platform/file_system.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"

namespace {

// Drives the read-flag table by two routes against one small archive. The input is first adopted
// straight from memory and, if accepted, its flags are read and flipped; then the same bytes go to
// kidoku.dat and a second table loads them. World builds the folder and the archive once, on the
// first input, and later inputs reuse both, while the data file is overwritten each time.
struct World {
  std::filesystem::path folder;
  CArchive archive;
  World() {
    folder = FuzzFolder("flags");
    auto text = [](const char* s) { return std::vector<uint8_t>(s, s + std::char_traits<char>::length(s)); };
    std::vector<uint8_t> out;
    BuildArchive({{"a.csv", text("x")}, {"main.txt", text("<KW>\r\n<KW>\r\n#")}, {"z.txt", text("<KW>")}}, false,
                 "", out);
    platform::writeFile(folder / "Script.arc", out.data(), out.size());
    archive.Open((folder / "Script.arc").string());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static World* w = new World();
  // Answers 1 at once, so a message never holds up a run.
  const auto silent = [](const std::string&, const std::string&, uint32_t) { return 1; };
  ReadFlagTable t;
  t.Configure(&w->archive, w->folder / "kidoku.dat", "FZRF", false);
  t.SetMessageBox(silent);
  if (t.AdoptImage(std::vector<uint8_t>(bytes, bytes + size))) {
    const int32_t n = static_cast<int32_t>(t.Count());
    // Both ends go one past the valid indexes: with a count of 2, s takes -1, 0, 1 and 2. The cap
    // of 64 bounds the work when an image claims many scripts.
    for (int32_t s = -1; s <= n && s < 64; ++s) {
      for (int32_t k = -1; k < 8; ++k) {
        uint8_t flag = 0;
        if (t.GetReadFlag(s, k, &flag)) t.SetReadFlag(s, k, static_cast<uint8_t>(flag ^ 1));
      }
    }
    t.FindScriptIndex("main.txt");
  }
  platform::writeFile(w->folder / "kidoku.dat", bytes, size);
  // A fresh table, so nothing adopted or flipped above can reach the load.
  ReadFlagTable loaded;
  loaded.Configure(&w->archive, w->folder / "kidoku.dat", "FZRF", false);
  loaded.SetMessageBox(silent);
  loaded.LoadReadFlags();
  uint8_t flag = 0;
  loaded.GetReadFlag(1, 1, &flag);
  return 0;
}
