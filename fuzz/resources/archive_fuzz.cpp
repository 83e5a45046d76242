// Fuzz target: opening an archive file of any bytes and reading every member.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/game_config.h"
#include "resources/archive.h"
#include "resources/message_sink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/tsumugi-archive-fuzz-" + std::to_string(::getpid()) + ".arc";
  static bool quiet = (SetResourceMessageSink([](const ResourceMessage&) {}), true);
  (void)quiet;
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    return 0;
  }
  for (std::string_view key : {std::string_view(), kDefaultArchiveKey}) {
    CArchive arc;
    arc.SetKey(key);
    arc.SetCacheLimit(size % 2 ? 0 : 1 << 20);
    if (!arc.Open(path)) continue;
    std::vector<uint8_t> out;
    size_t budget = 4u << 20;  // keep one input's reads small and fast
    for (uint32_t i = 0; i < arc.Entries().size() && i < 64; ++i) {
      const ArchiveEntry& e = arc.Entries()[i];
      if (e.unpackedSize > budget) continue;
      budget -= e.unpackedSize;
      arc.ReadAt(i, out);
      std::string name(e.name, strnlen(e.name, sizeof e.name));
      uint32_t n = 0;
      if (arc.GetSize(name, &n) && n <= budget) arc.ReadAll(name, out);  // through the cache
    }
  }
  return 0;
}
