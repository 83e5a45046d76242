// Zero-filled memory for pictures: large blocks come straight from the system as untouched
// zero pages, so a surface costs neither time to clear nor resident memory until it is drawn.
#pragma once
#include <cstddef>
#include <memory>

namespace platform {

// `bytes` of zeroes aligned to `alignment` (a power of two up to the page size); null when the
// memory cannot be had. Release with FreeZeroed and the same size.
void* AllocateZeroed(size_t bytes, size_t alignment);
void FreeZeroed(void* block, size_t bytes);
// The block is about to be written whole: its memory is made resident in one go.
void PrepareZeroedForWriting(void* block, size_t bytes);

// An owning pointer to such a block.
struct ZeroedDeleter {
  size_t bytes = 0;
  void operator()(void* p) const { FreeZeroed(p, bytes); }
};
template <typename T>
using ZeroedBlock = std::unique_ptr<T[], ZeroedDeleter>;

template <typename T>
ZeroedBlock<T> MakeZeroed(size_t count, size_t alignment = alignof(T)) {
  const size_t bytes = count * sizeof(T);
  return ZeroedBlock<T>(static_cast<T*>(AllocateZeroed(bytes, alignment)), ZeroedDeleter{bytes});
}

}  // namespace platform
