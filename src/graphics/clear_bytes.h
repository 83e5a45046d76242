// ClearBytes: zeroing that leaves memory which is zero already unwritten.
#pragma once
#include <cstddef>
#include <cstdint>

// Sets the n bytes at p to 0, writing only the page-sized pieces that hold a non-zero byte.
// Pictures start as untouched zero pages; a clear of such a picture (a fresh window picture,
// a text layer between pages) then costs reads of the shared zero page and no memory.
void ClearBytes(uint8_t* p, size_t n);
