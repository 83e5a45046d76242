// DrawLine: outcode clipping, the Bresenham walk and each format's lightening.
#include "graphics/draw_line.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "graphics/blend_tables.h"
#include "graphics/geometric_access.h"

namespace {

enum : int { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

int OutCode(int x, int y, int right, int bottom) {
  return (x < 0 ? kLeft : 0) | (x > right ? kRight : 0) | (y < 0 ? kTop : 0) | (y > bottom ? kBottom : 0);
}

// Moves an outside end onto the first edge of its code (left, right, top, bottom) whose
// intersection lies within the other axis' range; false when none does. In 64 bits: an end
// lies at most 2^31 from the edge it moves to and 2^32 from the other end, so no product overflows.
bool MoveToEdge(int& x, int& y, int ox, int oy, int code, int right, int bottom) {
  const long long dx = static_cast<long long>(ox) - x, dy = static_cast<long long>(oy) - y;
  if ((code & kLeft) || (code & kRight)) {
    for (int edge : {kLeft, kRight}) {
      if (!(code & edge) || dx == 0) continue;
      const int ex = edge == kLeft ? 0 : right;
      const long long ey = y + dy * (static_cast<long long>(ex) - x) / dx;
      if (ey >= 0 && ey <= bottom) {
        x = ex;
        y = static_cast<int>(ey);
        return true;
      }
    }
  }
  for (int edge : {kTop, kBottom}) {
    if (!(code & edge) || dy == 0) continue;
    const int ey = edge == kTop ? 0 : bottom;
    const long long ex = x + dx * (static_cast<long long>(ey) - y) / dy;
    if (ex >= 0 && ex <= right) {
      x = static_cast<int>(ex);
      y = ey;
      return true;
    }
  }
  return false;
}

// Lightens one pixel by v (0..255) in the format of F.
template <typename F>
void Lighten(uint8_t* p, int v) {
  if constexpr (F::kCode == kFormat555) {
    uint16_t px;
    std::memcpy(&px, p, 2);
    uint32_t out = px & 0x8000u;
    for (int shift : {0, 5, 10}) {
      const uint32_t f = (px >> shift) & 31;
      out |= ((f * (256 - v) + 31u * v) >> 8) << shift;
    }
    px = static_cast<uint16_t>(out);
    std::memcpy(p, &px, 2);
  } else if constexpr (F::kCode == kFormat565) {
    uint16_t px;
    std::memcpy(&px, p, 2);
    const uint32_t r = std::min(31u, ((px >> 11) & 31u) + (v >> 3));
    const uint32_t g = std::min(63u, ((px >> 5) & 63u) + (v >> 2));
    const uint32_t b = std::min(31u, (px & 31u) + (v >> 3));
    px = static_cast<uint16_t>(r << 11 | g << 5 | b);
    std::memcpy(p, &px, 2);
  } else {  // 888, 8888 (all four bytes) and the DIB form
    for (int i = 0; i < F::kBytes; ++i) p[i] = static_cast<uint8_t>(v + ComplementTable[p[i]][v]);
  }
}

// The Bresenham walk over a clipped line, lightening each pixel the guard does not protect.
template <typename F>
void WalkLine(const PixelView& d, int x0, int y0, int x1, int y1, int v, const AlphaPlane& guard,
              const AlphaPlane* second) {
  // Display-format surfaces spare pixels with a non-zero guard byte, DIBs those at 255.
  const int protectFrom = F::kCode == kFormatDib ? 255 : 1;
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  int major0 = steep ? y0 : x0, minor0 = steep ? x0 : y0;
  const int major1 = steep ? y1 : x1, minor1 = steep ? x1 : y1;
  const int majorLen = std::abs(major1 - major0), minorLen = std::abs(minor1 - minor0);
  const int majorStep = major1 >= major0 ? 1 : -1, minorStep = minor1 >= minor0 ? 1 : -1;
  int error = -majorLen;
  for (int i = 0; i <= majorLen; ++i) {
    const int x = steep ? minor0 : major0, y = steep ? major0 : minor0;
    if (PlaneByte(guard, x, y) < protectFrom && (!second || PlaneByte(*second, x, y) < protectFrom))
      Lighten<F>(d.at(x, y), v);
    error += 2 * minorLen;
    if (error >= 0) {
      minor0 += minorStep;
      error -= 2 * majorLen;
    }
    major0 += majorStep;
  }
}

int DrawLineAny(CDirectDrawSurface& dst, int x0, int y0, int x1, int y1, int value, const AlphaPlane& guard,
                const AlphaPlane* second = nullptr) {
  const PixelView d = ViewOf(dst);
  if (!d) return 1;
  if (!ClipLine(x0, y0, x1, y1, d.width - 1, d.height - 1)) return 0;
  const int v = ClampByte(value);
  WithFormat(d.format, [&](auto traits) { WalkLine<decltype(traits)>(d, x0, y0, x1, y1, v, guard, second); });
  return 0;
}

}  // namespace

bool ClipLine(int& x0, int& y0, int& x1, int& y1, int right, int bottom) {
  if (right < 0 || bottom < 0) return false;
  const int c0 = OutCode(x0, y0, right, bottom), c1 = OutCode(x1, y1, right, bottom);
  if ((c0 | c1) == 0) return true;
  if (c0 & c1) return false;
  const int ox0 = x0, oy0 = y0, ox1 = x1, oy1 = y1;
  if (c0 && !MoveToEdge(x0, y0, ox1, oy1, c0, right, bottom)) return false;
  if (c1 && !MoveToEdge(x1, y1, ox0, oy0, c1, right, bottom)) return false;
  return true;
}

int DrawLine(CDirectDrawSurface& dst, int x0, int y0, int x1, int y1, int value) {
  return DrawLineAny(dst, x0, y0, x1, y1, value, dst.Alpha());
}

int DrawLineMasked(CDirectDrawSurface& dst, int x0, int y0, int x1, int y1, int value, const AlphaPlane& mask) {
  return DrawLineAny(dst, x0, y0, x1, y1, value, mask);
}

int DrawLineAlsoMasked(CDirectDrawSurface& dst, int x0, int y0, int x1, int y1, int value, const AlphaPlane& mask) {
  return DrawLineAny(dst, x0, y0, x1, y1, value, dst.Alpha(), &mask);
}
