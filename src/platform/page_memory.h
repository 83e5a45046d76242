// Internal to the platform layer: whole pages from the system, zero-filled and untouched until
// written (so they cost no resident memory until then).
#pragma once
#include <cstddef>

namespace platform {

// `bytes` of fresh zero pages (page aligned), or null.
void* MapZeroPages(size_t bytes);
void UnmapZeroPages(void* block, size_t bytes);
// Makes the pages of a mapped block resident at once, for a block about to be written whole:
// one call instead of a fault for every page.
void PopulateZeroPages(void* block, size_t bytes);

}  // namespace platform
