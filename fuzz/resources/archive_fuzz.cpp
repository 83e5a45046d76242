// Fuzz target: opening an archive file of any bytes and reading every member.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/game_config.h"
#include "resources/archive.h"
#include "resources/message_sink.h"

namespace {

// The input as a file that exists only in memory, so a run leaves nothing behind, not even
// after a crash; the archive reader opens it by its /proc name.
const std::string& memoryFilePath(int& fd) {
  static int file = memfd_create("tsumugi-archive-fuzz", 0);
  static const std::string path = "/proc/self/fd/" + std::to_string(file);
  fd = file;
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (SetResourceMessageSink([](const ResourceMessage&) {}), true);
  (void)quiet;
  int fd = -1;
  const std::string& path = memoryFilePath(fd);
  if (fd < 0 || ftruncate(fd, 0) != 0) return 0;
  for (size_t done = 0; done < size;) {
    ssize_t n = pwrite(fd, data + done, size - done, off_t(done));
    if (n <= 0) return 0;
    done += size_t(n);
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
