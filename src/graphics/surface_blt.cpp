// Blt (copy, colour key, alpha) and FillRect for every pixel format.
#include <algorithm>
#include <cstring>

#include "graphics/blend_rows.h"
#include "graphics/clear_bytes.h"
#include "graphics/clip.h"
#include "graphics/surface.h"

namespace {

// Builds one row pixel by pixel, then clones it downwards. The caller must have clipped the
// rectangle and packed the pixel for the format T, as neither is checked here.
template <typename T>
void FillRows(uint8_t* base, int pitch, int x, int y, int w, int h, uint32_t pixel) {
  // Besides skipping empty work, this keeps a negative width from becoming a huge unsigned byte
  // count in the copies below.
  if (w <= 0 || h <= 0) return;
  uint8_t* first = base + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * T::kBytes;
  if constexpr (T::kBytes == 4) {
    std::fill_n(reinterpret_cast<uint32_t*>(first), w, pixel);
  } else if constexpr (T::k16Bit) {
    std::fill_n(reinterpret_cast<uint16_t*>(first), w, static_cast<uint16_t>(pixel));
  } else {
    for (int i = 0; i < w; ++i) T::Store(first + i * T::kBytes, pixel);
  }
  // Every other row is a copy of the first.
  const size_t bytes = static_cast<size_t>(w) * T::kBytes;
  // Only the bytes of the rectangle are copied, not the whole pitch, so pixels to its right and
  // any row padding stay as they were.
  for (int row = 1; row < h; ++row) std::memcpy(first + static_cast<size_t>(row) * pitch, first, bytes);
}

}  // namespace

// Mode 0 copies, 1 copies through the colour key and 2 hands over to InnerAlphaBlt. Returns 0 when
// done, 3 when a display-format surface has no buffer, 4 for a DIB copied onto itself, and 1 for a
// null source, a failed lock, unlike formats or an empty clip.
int CDirectDrawSurface::Blt(int dx, int dy, int w, int h, CDirectDrawSurface* source, int sx, int sy, int mode) {
  if (!source) return 1;
  bool dib = m_format == 0;
  if (!dib && (!m_buffer || !source->m_buffer)) return 3;
  uint8_t* dst = Lock();
  uint8_t* src = source->Lock();
  if (!dst || !src || source->m_format != m_format) return 1;
  if (!ClipTwo(dx, dy, w, h, sx, sy, GetWidth(), GetHeight(), source->GetWidth(), source->GetHeight())) return 1;
  if (dib && source == this) return 4;
  if (!dib) AddDirtyRect(dx, dy, dx + w, dy + h);
  // InnerAlphaBlt receives the clipped rectangle, and its result is passed on, including 4 when
  // the source is this surface.
  if (mode == 2) return InnerAlphaBlt(dx, dy, w, h, source, sx, sy);
  int bpp = BytesPerPixel(m_format);
  int dp = GetPitch(), sp = source->GetPitch();
  // For example, 640 pixels of 2 bytes fill a pitch of 1280 exactly, so 100 rows go as one block
  // of 128000 bytes. A pitch with padding fails the test and takes the row loop.
  if (mode == 0 && dx == 0 && sx == 0 && w * bpp == dp && dp == sp) {
    // Whole rows of equal pitch lie end to end: one move copies them all.
    std::memmove(dst + static_cast<size_t>(dy) * dp, src + static_cast<size_t>(sy) * sp, static_cast<size_t>(h) * dp);
    return 0;
  }
  for (int row = 0; row < h; ++row) {
    uint8_t* d = dst + static_cast<size_t>(dy + row) * dp + static_cast<size_t>(dx) * bpp;
    const uint8_t* s = src + static_cast<size_t>(sy + row) * sp + static_cast<size_t>(sx) * bpp;
    if (mode == 0) {
      // A display-format surface may be its own source, so the two spans of a row can overlap;
      // memcpy would not allow that.
      std::memmove(d, s, static_cast<size_t>(w) * bpp);
    } else if (mode == 1) {
      switch (m_format) {
        // The 16-bit kernel is told the key because its value differs between 555 and 565; the 24-
        // and 32-bit kernels take no key argument.
        case kFormat555: ActiveBlendKernels().key16(d, s, static_cast<uint16_t>(Format555::kKey), w); break;
        case kFormat565: ActiveBlendKernels().key16(d, s, static_cast<uint16_t>(Format565::kKey), w); break;
        case kFormat8888: ActiveBlendKernels().key32(d, s, w); break;
        default: ActiveBlendKernels().key24(d, s, w); break;  // 888 and the DIB form: bytes 0, 255, 0
      }
    }
  }
  return 0;
}

void CDirectDrawSurface::WritePendingFill() {
  m_fillPending = false;
  m_buffer->PrepareForWriting();
  WithFormat(m_format, [&](auto traits) {
    FillRows<decltype(traits)>(m_persistentAddress, GetPitch(), 0, 0, GetWidth(), GetHeight(), m_pendingPixel);
  });
}

int CDirectDrawSurface::FillRect(int x, int y, int w, int h, int r, int g, int b) {
  bool dib = m_format == 0;
  if (!dib && !m_buffer) return 3;
  if (!dib && (m_untouched || m_fillPending)) {
    // Pixels never handed out (all zero, or one colour not written yet): black over zero
    // pixels, or a fill of the whole picture, changes only what the picture is to hold.
    ClipResult c;
    if (!ClipRect(x, y, w, h, GetWidth(), GetHeight(), c)) return 2;
    const bool black = (r & 255) == 0 && (g & 255) == 0 && (b & 255) == 0;
    const bool whole = c.x == 0 && c.y == 0 && c.w == GetWidth() && c.h == GetHeight();
    if ((black && m_untouched) || whole) {
      AddDirtyRect(c.x, c.y, c.x + c.w, c.y + c.h);
      if (whole && !black) {
        m_pendingPixel = PackColour(m_format, static_cast<uint32_t>(r) & 255, static_cast<uint32_t>(g) & 255,
                                    static_cast<uint32_t>(b) & 255);
        m_fillPending = true;
        m_untouched = false;
      } else if (whole) {
        m_fillPending = false;  // black over a pending colour: the pages are still zero
        m_untouched = true;
      }
      return 0;
    }
  }
  uint8_t* dst = Lock();
  if (!dst) return 1;
  ClipResult c;
  if (!ClipRect(x, y, w, h, GetWidth(), GetHeight(), c)) return 2;
  if (!dib) AddDirtyRect(c.x, c.y, c.x + c.w, c.y + c.h);
  uint32_t pixel = PackColour(m_format, static_cast<uint32_t>(r) & 255, static_cast<uint32_t>(g) & 255,
                              static_cast<uint32_t>(b) & 255);
  int pitch = GetPitch();
  if (pixel == 0) {
    // Black in every format is all-zero bytes: rows that are black already stay unwritten.
    const int bpp = BytesPerPixel(m_format);
    for (int row = 0; row < c.h; ++row) {
      ClearBytes(dst + static_cast<size_t>(c.y + row) * pitch + static_cast<size_t>(c.x) * bpp,
                 static_cast<size_t>(c.w) * bpp);
    }
    return 0;
  }
  WithFormat(m_format, [&](auto traits) { FillRows<decltype(traits)>(dst, pitch, c.x, c.y, c.w, c.h, pixel); });
  return 0;
}
