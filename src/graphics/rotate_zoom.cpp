// RotateZoom: the scanned square about the centre, the rectangle test and the colour key, per format.
#include "graphics/rotate_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphics/clip.h"
#include "graphics/geometric_access.h"
#include "graphics/rotate_walk.h"

namespace {

template <typename F>
void RotateZoomPixels(const PixelView& d, const PixelView& s, int sx, int sy, int w, int h, const ClipResult& area,
                      const RotateWalk& walk, const AlphaPlane* mask, int protectFrom) {
  // Positions inside the rectangle that also lie inside the source.
  // (In 64 bits: the rectangle may start anywhere in the int range.)
  const int64_t uMin = std::max<int64_t>(0, -int64_t{sx}) * 65536;
  const int64_t vMin = std::max<int64_t>(0, -int64_t{sy}) * 65536;
  const int64_t uMax = std::min<int64_t>(w, int64_t{s.width} - sx) * 65536;
  const int64_t vMax = std::min<int64_t>(h, int64_t{s.height} - sy) * 65536;
  for (int Y = area.y; Y < area.y + area.h; ++Y) {
    int64_t u = walk.u0 + Y * walk.uStepY + area.x * walk.uStepX;
    int64_t v = walk.v0 + Y * walk.vStepY + area.x * walk.vStepX;
    uint8_t* out = d.at(area.x, Y);
    const uint8_t* maskRow = mask ? mask->RowTable(Y) : nullptr;
    for (int X = area.x; X < area.x + area.w; ++X, u += walk.uStepX, v += walk.vStepX, out += F::kBytes) {
      if (u < uMin || u >= uMax || v < vMin || v >= vMax) continue;
      if (maskRow && X < mask->Width() && maskRow[X] >= protectFrom) continue;
      const uint8_t* in = s.at(sx + static_cast<int>(u >> 16), sy + static_cast<int>(v >> 16));
      if (F::IsKey(in)) continue;
      std::memcpy(out, in, F::kBytes);
    }
  }
}

int RotateZoomAny(CDirectDrawSurface& dst, int x, int y, CDirectDrawSurface& source, int sx, int sy, int w, int h,
                  int angle, float zoom, const AlphaPlane* mask, int protectFrom = 255) {
  if (zoom < 4) return 1;
  const PixelView d = ViewOf(dst), s = ViewOf(source);
  if (!d || !s || d.format != s.format || w <= 0 || h <= 0) return 2;
  // Half sizes after scaling, their larger one and the reach of the turned corners.
  // (Kept within the screen-sized range that can matter, so huge zooms cannot overflow.)
  const double limit = 1 << 20;
  const double hw = std::min(std::trunc(static_cast<double>(zoom) * w / 2 / 1024), limit);
  const double hh = std::min(std::trunc(static_cast<double>(zoom) * h / 2 / 1024), limit);
  const double m = std::max(hw, hh);
  const int reach = static_cast<int>(std::floor(std::sqrt(2.0 * m * m)));
  // The square about the centre, clipped in 64 bits (the centre may lie anywhere in the int range).
  const int64_t centreX = int64_t{x} + w / 2, centreY = int64_t{y} + h / 2;
  const int64_t left = std::max<int64_t>(centreX - reach, 0), top = std::max<int64_t>(centreY - reach, 0);
  const int64_t right = std::min<int64_t>(centreX + reach + 1, d.width);
  const int64_t bottom = std::min<int64_t>(centreY + reach + 1, d.height);
  if (left >= right || top >= bottom) return 2;
  ClipResult area;
  area.x = static_cast<int>(left);
  area.y = static_cast<int>(top);
  area.w = static_cast<int>(right - left);
  area.h = static_cast<int>(bottom - top);
  RotateWalk walk;
  if (!walk.Init(x, y, w / 2, h / 2, angle, zoom)) return 2;
  WithFormat(d.format, [&](auto traits) {
    RotateZoomPixels<decltype(traits)>(d, s, sx, sy, w, h, area, walk, mask, protectFrom);
  });
  return 0;
}

}  // namespace

int RotateZoom(CDirectDrawSurface& dst, int x, int y, CDirectDrawSurface& source, int sx, int sy, int w, int h,
               int angle, float zoom) {
  return RotateZoomAny(dst, x, y, source, sx, sy, w, h, angle, zoom, nullptr);
}

int RotateZoomMasked(CDirectDrawSurface& dst, int x, int y, CDirectDrawSurface& source, int sx, int sy, int w, int h,
                     int angle, float zoom, const AlphaPlane& mask, int protectFrom) {
  return RotateZoomAny(dst, x, y, source, sx, sy, w, h, angle, zoom, &mask, protectFrom);
}
