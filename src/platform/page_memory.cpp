// Zero pages as anonymous private mappings.
#include "platform/page_memory.h"

#include <sys/mman.h>

namespace platform {

void* MapZeroPages(size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : p;
}

void UnmapZeroPages(void* block, size_t bytes) { munmap(block, bytes); }

void PopulateZeroPages(void* block, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  // Older kernels refuse the advice; the pages then fault in as they are written.
  madvise(block, bytes, MADV_POPULATE_WRITE);
#else
  (void)block;
  (void)bytes;
#endif
}

}  // namespace platform
