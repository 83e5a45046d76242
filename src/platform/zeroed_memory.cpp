// Zero-filled blocks: fresh zero pages for large ones, calloc with a stored offset for small ones.
#include "platform/zeroed_memory.h"

#include "platform/page_memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr size_t kMappedFrom = 64 * 1024;  // blocks from this size are mapped (page aligned)

// Small blocks keep the distance back to calloc's pointer in the bytes before them.
constexpr size_t kHeader = 64;

}  // namespace

void* AllocateZeroed(size_t bytes, size_t alignment) {
  if (bytes == 0) bytes = 1;
  if (bytes >= kMappedFrom) {
    return MapZeroPages(bytes);
  }
  if (alignment > kHeader) return nullptr;
  uint8_t* raw = static_cast<uint8_t*>(std::calloc(1, bytes + kHeader));
  if (!raw) return nullptr;
  uint8_t* aligned = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(raw) + kHeader) & ~(alignment - 1));
  const size_t back = static_cast<size_t>(aligned - raw);
  std::memcpy(aligned - sizeof back, &back, sizeof back);
  return aligned;
}

void PrepareZeroedForWriting(void* block, size_t bytes) {
  if (block && bytes >= kMappedFrom) PopulateZeroPages(block, bytes);
}

void FreeZeroed(void* block, size_t bytes) {
  if (!block) return;
  if (bytes == 0) bytes = 1;
  if (bytes >= kMappedFrom) {
    UnmapZeroPages(block, bytes);
    return;
  }
  uint8_t* aligned = static_cast<uint8_t*>(block);
  size_t back = 0;
  std::memcpy(&back, aligned - sizeof back, sizeof back);
  std::free(aligned - back);
}

}  // namespace platform
