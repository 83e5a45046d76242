// AlphaPlane: allocation with spare rows, fills, copies and the plane-to-plane blit.
#include "graphics/alpha_plane.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <new>

#include "graphics/clear_bytes.h"
#include "graphics/clip.h"
#include "graphics/dib.h"
#include "graphics/pixel_buffer.h"

// Manages a plane of one byte per pixel: it is allocated once, filled or loaded, then combined
// with other planes row by row. Allocate sets up the buffer and the table of row pointers that the
// rectangle, picture and blit code index. It refuses to run while a buffer exists, so Free must
// come before a new allocation. Whole-plane operations treat the rows as one contiguous run.
int AlphaPlane::Allocate(int width, int height) {
  if (m_buffer) return 1;
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return 2;
  size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height + 2) + 8;
  m_allocation = platform::MakeZeroed<uint8_t>(bytes);
  if (!m_allocation) return 2;
  uintptr_t base = reinterpret_cast<uintptr_t>(m_allocation.get());
  // The offset is 1 to 8, never 0: a base ending in 3 moves by 5, an aligned one by 8. The 8 extra
  // bytes in the allocation cover this shift.
  m_buffer = m_allocation.get() + ((base & ~static_cast<uintptr_t>(7)) + 8 - base);
  m_width = width;
  m_height = height;
  m_rows.resize(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) m_rows[y] = m_buffer + static_cast<size_t>(y) * width;
  return 0;
}

int AlphaPlane::AllocateFromData(int width, int height, const uint8_t* bottomUp, size_t length) {
  if (m_buffer) return 1;
  if (!bottomUp || width <= 0 || height <= 0 ||
      length < static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return 2;
  }
  int r = Allocate(width, height);
  if (r != 0) return r;
  for (int i = 0; i < height; ++i) {
    // Flips the rows: with height 3, row 0 comes from source row 2.
    std::memcpy(m_rows[i], bottomUp + static_cast<size_t>(height - 1 - i) * width, static_cast<size_t>(width));
  }
  return 0;
}

void AlphaPlane::Free() {
  m_allocation.reset();
  m_buffer = nullptr;
  m_rows.clear();
  m_width = 0;
  m_height = 0;
}

void AlphaPlane::FillAll(uint8_t value) {
  if (!m_buffer) return;
  // Size() leaves out the two spare rows, so neither fill reaches them.
  if (value == 0) ClearBytes(m_buffer, Size());
  else std::memset(m_buffer, value, Size());
}

void AlphaPlane::FillRect(int x, int y, int w, int h, uint8_t value) {
  ClipResult c;
  if (!m_buffer || !ClipRect(x, y, w, h, m_width, m_height, c)) return;
  for (int row = 0; row < c.h; ++row) {
    uint8_t* d = m_rows[c.y + row] + c.x;
    if (value == 0) ClearBytes(d, static_cast<size_t>(c.w));
    else std::memset(d, value, static_cast<size_t>(c.w));
  }
}

int AlphaPlane::CopyIn(const uint8_t* bytes, size_t length) {
  if (!m_buffer) return 1;
  if (length != Size() || !bytes) return 2;
  // One copy is enough because rows have no padding.
  std::memcpy(m_buffer, bytes, length);
  return 0;
}

int AlphaPlane::LoadFromPicture(const char* name, CArchive* archive) {
  CDIB dib;
  int r = dib.Read(name, archive);
  if (r != 0) return r;
  // Freed only after the read succeeds, so a failed read leaves the old plane intact.
  Free();
  if (Allocate(dib.DibWidth(), dib.DibHeight()) != 0) return 1;
  for (int y = 0; y < m_height; ++y) {
    const uint8_t* src = dib.DibRow(y);
    uint8_t* dst = m_rows[y];
    for (int x = 0; x < m_width; ++x) dst[x] = src[x * 3];
  }
  return 0;
}

int AlphaPlane::Blit(int dx, int dy, int w, int h, const AlphaPlane& source, int sx, int sy, int mode) {
  if (!m_buffer) return 2;
  if (!source.m_buffer) return 3;
  // Clipping comes before the mode check, so an empty result gives 4 even for an unknown mode.
  if (!ClipTwo(dx, dy, w, h, sx, sy, m_width, m_height, source.m_width, source.m_height)) return 4;
  if (mode != 0 && mode != 1) return 1;
  for (int row = 0; row < h; ++row) {
    uint8_t* d = m_rows[dy + row] + dx;
    const uint8_t* s = source.m_rows[sy + row] + sx;
    if (mode == 0) {
      // The source may be this same plane, so the two row spans can overlap.
      std::memmove(d, s, static_cast<size_t>(w));
      continue;
    }
    // A saturating byte add: sixteen bytes a step where SSE2 is there (on WebAssembly through
    // its SIMD, whose compiler does not find the saturating add in the plain loop), unless the
    // row overlaps itself; the rest byte by byte.
    int x = 0;
#if defined(__SSE2__)
    // With d == s + 1 the byte loop reads values it has just written, while a 16-byte load would
    // see the old ones. Identical spans are fine because both loads precede the store.
    if (d == s || s + w <= d || d + w <= s) {
      for (; x + 16 <= w; x += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_adds_epu8(a, b));
      }
    }
#endif
    // Continues where the vector loop stopped: for w = 37 it handles the last 5 bytes.
    for (; x < w; ++x) {
      // The wider type keeps the carry: 200 + 100 gives 300, stored as 255 rather than 44.
      const unsigned sum = static_cast<unsigned>(d[x]) + s[x];
      d[x] = static_cast<uint8_t>(sum > 255u ? 255u : sum);
    }
  }
  return 0;
}
