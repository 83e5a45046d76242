// Internal to the platform layer: whole pages from the system, zero-filled and untouched until
// written (so they cost no resident memory until then).
#pragma once
#include <cstddef>

namespace platform {

// `bytes` of fresh zero pages (page aligned), or null.
void* MapZeroPages(size_t bytes);
void UnmapZeroPages(void* block, size_t bytes);

}  // namespace platform
