// ZoomAlphaBlt: the clipped 16.16 walk with four samples per pixel, and each format's filter and blend.
#include "graphics/zoom_alpha_blt.h"

#include <algorithm>

#include "graphics/blend_tables.h"
#include "graphics/clip.h"
#include "graphics/geometric_access.h"
#include "graphics/zoom_alpha_kernels.h"

namespace {

template <typename Kernel>
void ZoomRows(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
              const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  const int planeStride = srcPlane.Width();
  uint32_t posY = static_cast<uint32_t>(c.offY) * stepY;
  for (int row = 0; row < c.h; ++row, posY += stepY) {
    const int v = static_cast<int>(posY >> 16);
    const int fy = (posY >> 8) & 255;
    const uint8_t* srcRow = s.row(v);
    const uint8_t* alphaRow = srcPlane.Buffer() + static_cast<ptrdiff_t>(v) * planeStride;
    uint8_t* out = d.at(c.x, c.y + row);
    uint8_t* plane = dstPlane ? dstPlane->RowTable(c.y + row) : nullptr;
    if (plane) plane += c.x;
    uint32_t posX = static_cast<uint32_t>(c.offX) * stepX;
    for (int col = 0; col < c.w; ++col, posX += stepX, out += Kernel::kBytes) {
      const int u = static_cast<int>(posX >> 16);
      const int fx = (posX >> 8) & 255;
      ZoomSample sample;
      sample.tl = srcRow + static_cast<ptrdiff_t>(u) * Kernel::kBytes;
      sample.pitch = s.pitch;
      const uint8_t* a = alphaRow + u;
      sample.aTL = a[0];
      sample.aTR = a[1];
      sample.aBL = a[planeStride];
      sample.aBR = a[planeStride + 1];
      sample.fx = fx;
      sample.fy = fy;
      int alpha = 0;
      if (!Kernel::Blend(sample, out, &alpha)) continue;
      if (plane) plane[col] = static_cast<uint8_t>(std::min(255, plane[col] + alpha));
    }
  }
}

}  // namespace

int ZoomAlphaBlt(CDirectDrawSurface& dst, int x, int y, CDirectDrawSurface& source, int scale) {
  const PixelView d = ViewOf(dst), s = ViewOf(source);
  const int64_t w64 = s ? static_cast<int64_t>(s.width) * scale / 1024 : 0;
  const int64_t h64 = s ? static_cast<int64_t>(s.height) * scale / 1024 : 0;
  if (s && w64 <= 0) return 1;
  if (!s || h64 <= 0) return 2;
  const AlphaPlane& srcPlane = source.Alpha();
  if (!srcPlane.IsAllocated() || srcPlane.Width() < s.width || srcPlane.Height() < s.height) return 2;
  if (!d || d.format != s.format || w64 > 0x7FFFFFFF || h64 > 0x7FFFFFFF) return 3;
  const int W = static_cast<int>(w64), H = static_cast<int>(h64);
  const uint32_t stepX = static_cast<uint32_t>((static_cast<uint64_t>(s.width) << 16) / static_cast<uint32_t>(W));
  const uint32_t stepY = static_cast<uint32_t>((static_cast<uint64_t>(s.height) << 16) / static_cast<uint32_t>(H));
  ClipResult c;
  if (!ClipRect(x, y, W, H, d.width, d.height, c)) return 3;
  AlphaPlane* dstPlane = dst.Alpha().IsAllocated() ? &dst.Alpha() : nullptr;
  switch (d.format) {
    case kFormat555: ZoomRows<ZoomKernel555>(d, dstPlane, s, srcPlane, c, stepX, stepY); break;
    case kFormat565: ZoomRows<ZoomKernel565>(d, dstPlane, s, srcPlane, c, stepX, stepY); break;
    case kFormat8888: ZoomRows<ZoomKernelBytes<4>>(d, dstPlane, s, srcPlane, c, stepX, stepY); break;
    default: ZoomRows<ZoomKernelBytes<3>>(d, dstPlane, s, srcPlane, c, stepX, stepY); break;  // 888, DIB
  }
  return 0;
}
