// ClearBytes: a page at a time, skipping pages that read as zero.
#include "graphics/clear_bytes.h"

#include <cstring>

namespace {

constexpr size_t kPiece = 4096;

// Whether any byte of the piece is non-zero; looks at 64 bytes a step and stops at the first hit.
bool AnyNonZero(const uint8_t* p, size_t n) {
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    uint64_t w[8];
    std::memcpy(w, p + i, sizeof w);
    if ((w[0] | w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7]) != 0) return true;
  }
  for (; i < n; ++i) {
    if (p[i] != 0) return true;
  }
  return false;
}

}  // namespace

void ClearBytes(uint8_t* p, size_t n) {
  while (n > 0) {
    // Up to the next page boundary, so a skipped piece is a whole untouched page where it can be.
    size_t piece = kPiece - (reinterpret_cast<uintptr_t>(p) & (kPiece - 1));
    if (piece > n) piece = n;
    if (AnyNonZero(p, piece)) std::memset(p, 0, piece);
    p += piece;
    n -= piece;
  }
}
