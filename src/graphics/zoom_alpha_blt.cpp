// ZoomAlphaBlt: the clipped 16.16 walk with four samples per pixel, and each format's filter and blend.
#include "graphics/zoom_alpha_blt.h"

#include <algorithm>

#include "graphics/blend_tables.h"
#include "graphics/clip.h"
#include "graphics/geometric_access.h"
#include "graphics/zoom_alpha_kernels.h"
#include "graphics/zoom_alpha_walk.h"
#include "graphics/cpu_features.h"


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
  const bool avx2 = ActiveSimdLevel() >= SimdLevel::kAvx2 && s.width >= 4;
  switch (d.format) {
    case kFormat555:
      if (avx2) {
        ZoomRows555Avx2(d, dstPlane, s, srcPlane, c, stepX, stepY);
      } else {
        ZoomRows<ZoomKernel555>(d, dstPlane, s, srcPlane, c, stepX, stepY);
      }
      break;
    case kFormat565:
      if (avx2) {
        ZoomRows565Avx2(d, dstPlane, s, srcPlane, c, stepX, stepY);
      } else {
        ZoomRows<ZoomKernel565>(d, dstPlane, s, srcPlane, c, stepX, stepY);
      }
      break;
    default:  // 888, 8888 and the DIB form
      if (d.bytes == 4 && avx2) {
        ZoomRows8888Avx2(d, dstPlane, s, srcPlane, c, stepX, stepY);
      } else if (avx2) {
        ZoomRows888Avx2(d, dstPlane, s, srcPlane, c, stepX, stepY);
      } else if (ActiveSimdLevel() >= SimdLevel::kSse2) {
        ZoomRowsBytesSse2(d.bytes, d, dstPlane, s, srcPlane, c, stepX, stepY);
      } else {
        ZoomRowsBytes(d.bytes, d, dstPlane, s, srcPlane, c, stepX, stepY);
      }
      break;
  }
  return 0;
}
