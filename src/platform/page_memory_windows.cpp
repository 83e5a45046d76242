// Zero pages, the Windows form: committed virtual memory, zero-filled by the system on first touch.
#include <windows.h>

#include "platform/page_memory.h"

namespace platform {

void* MapZeroPages(size_t bytes) { return VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE); }

void UnmapZeroPages(void* block, size_t) { VirtualFree(block, 0, MEM_RELEASE); }

void PopulateZeroPages(void*, size_t) {}

}  // namespace platform
