// StretchBlt: the engine's own nearest-pixel scaler for both surface kinds.
#include <cstring>
#include <vector>

#include "graphics/clip.h"
#include "graphics/surface.h"

namespace {

// One destination row from the source row through the column table (−1: leave the pixel).
template <int Bpp>
void ScaleRow(uint8_t* d, const uint8_t* s, const int* cols, int n) {
  // A negative entry leaves the destination pixel alone. Bpp is a template constant, so each copy
  // has a fixed length.
  for (int i = 0; i < n; ++i) {
    if (cols[i] >= 0) std::memcpy(d + i * Bpp, s + static_cast<size_t>(cols[i]) * Bpp, Bpp);
  }
}

}  // namespace

// Maps each visible destination pixel back to one source pixel, with no filtering. Columns are
// worked out once in a table shared by all rows, and rows are mapped as the loop goes. Only the
// destination is clipped beforehand; source coordinates outside the picture are dropped one by
// one.
int CDirectDrawSurface::StretchBlt(int dx, int dy, int dw, int dh, CDirectDrawSurface* source, int sx, int sy, int sw,
                                   int sh) {
  if (!source) return 1;
  bool dib = m_format == 0;
  if (!dib && (!m_buffer || !source->m_buffer)) return 3;
  uint8_t* dst = Lock();
  const uint8_t* src = source->Lock();
  if (!dst || !src || source->m_format != m_format) return 1;
  // dw and dh are divisors below, so zero must not get through. Negative sizes are refused too, so
  // there is no mirroring.
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return 1;
  ClipResult c;
  if (!ClipRect(dx, dy, dw, dh, GetWidth(), GetHeight(), c)) return 1;
  // The whole clipped rectangle is marked, even where pixels turn out to lie outside the source.
  if (!dib) AddDirtyRect(c.x, c.y, c.x + c.w, c.y + c.h);
  const int bpp = BytesPerPixel(m_format);
  const int srcW = source->GetWidth(), srcH = source->GetHeight();
  // Source column of every visible destination column (−1: outside the source).
  std::vector<int> cols(static_cast<size_t>(c.w));
  for (int i = 0; i < c.w; ++i) {
    // The scale uses the unclipped width, and offX counts the columns cut off at the left, so
    // clipping does not shift the picture. With sx 0, sw 2 and dw 4 the columns are 0, 0, 1, 1;
    // with offX 1 the table starts at the second of them. The product is 64-bit so that large
    // sizes cannot overflow.
    long long u = sx + (static_cast<long long>(c.offX + i) * sw) / dw;
    cols[i] = (u >= 0 && u < srcW) ? static_cast<int>(u) : -1;
  }
  const int dp = GetPitch(), sp = source->GetPitch();
  // Rows that pass the range test are never negative, so -1 cannot match the first of them.
  long long lastV = -1;
  const uint8_t* lastRow = nullptr;
  for (int j = 0; j < c.h; ++j) {
    long long v = sy + (static_cast<long long>(c.offY + j) * sh) / dh;
    if (v < 0 || v >= srcH) continue;
    uint8_t* d = dst + static_cast<size_t>(c.y + j) * dp + static_cast<size_t>(c.x) * bpp;
    if (v == lastV && lastRow && lastRow != d) {
      std::memcpy(d, lastRow, static_cast<size_t>(c.w) * bpp);  // the same source row again
      continue;
    }
    const uint8_t* s = src + static_cast<size_t>(v) * sp;
    switch (bpp) {
      case 2: ScaleRow<2>(d, s, cols.data(), c.w); break;
      case 3: ScaleRow<3>(d, s, cols.data(), c.w); break;
      default: ScaleRow<4>(d, s, cols.data(), c.w); break;
    }
    lastV = v;
    lastRow = d;
  }
  return 0;
}
