// ZoomAlphaBlt: the clipped 16.16 walk with four samples per pixel, and each format's filter and blend.
#include "graphics/zoom_alpha_blt.h"

#include <algorithm>

#include "graphics/blend_tables.h"
#include "graphics/clip.h"
#include "graphics/geometric_access.h"
#include "graphics/zoom_alpha_kernels.h"
#include "graphics/zoom_alpha_walk.h"
#include "graphics/cpu_features.h"

namespace {

using ZoomRowsForm = void (*)(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                              const ClipResult& c, uint32_t stepX, uint32_t stepY);

// A format's kernel at each vector level.
struct ZoomForms {
  ZoomRowsForm scalar, sse2, avx2;
};

// The choice rests on the destination's format alone, which is enough because ZoomAlphaBlt has
// already refused a source of another format. The tables are static, so the returned reference
// stays valid after the call.
const ZoomForms& FormsOf(const PixelView& d) {
  static constexpr ZoomForms k555{&ZoomRows<ZoomKernel555>, &ZoomRows555Sse2, &ZoomRows555Avx2};
  static constexpr ZoomForms k565{&ZoomRows<ZoomKernel565>, &ZoomRows565Sse2, &ZoomRows565Avx2};
  static constexpr ZoomForms k8888{&ZoomRows<ZoomKernelBytes<4>>, &ZoomRows8888Sse2, &ZoomRows8888Avx2};
  static constexpr ZoomForms k888{&ZoomRows<ZoomKernelBytes<3>>, &ZoomRows888Sse2, &ZoomRows888Avx2};
  if (d.format == kFormat555) return k555;
  if (d.format == kFormat565) return k565;
  return d.bytes == 4 ? k8888 : k888;  // 8888; 888 and the DIB form
}

}  // namespace

int ZoomAlphaBlt(CDirectDrawSurface& dst, int x, int y, CDirectDrawSurface& source, int scale) {
  const PixelView d = ViewOf(dst), s = ViewOf(source);
  // The product is taken in 64 bits and the division drops the fraction: a width of 3 at scale 512
  // gives 1, a width of 1 gives 0.
  const int64_t w64 = s ? static_cast<int64_t>(s.width) * scale / 1024 : 0;
  const int64_t h64 = s ? static_cast<int64_t>(s.height) * scale / 1024 : 0;
  // Width is tested first, so a picture with both sizes zero returns 1; a negative scale ends here
  // or on the next line.
  if (s && w64 <= 0) return 1;
  if (!s || h64 <= 0) return 2;
  const AlphaPlane& srcPlane = source.Alpha();
  // The plane may be larger than the picture but not smaller, since the kernels index it with the
  // picture's columns and rows.
  if (!srcPlane.IsAllocated() || srcPlane.Width() < s.width || srcPlane.Height() < s.height) return 2;
  if (!d || d.format != s.format || w64 > 0x7FFFFFFF || h64 > 0x7FFFFFFF) return 3;
  const int W = static_cast<int>(w64), H = static_cast<int>(h64);
  // Source pixels per destination pixel in 16.16: width 100 at scale 2048 gives W = 200 and a step
  // of 32768, half a pixel. Rounding down keeps (W - 1) × stepX below the source width.
  const uint32_t stepX = static_cast<uint32_t>((static_cast<uint64_t>(s.width) << 16) / static_cast<uint32_t>(W));
  const uint32_t stepY = static_cast<uint32_t>((static_cast<uint64_t>(s.height) << 16) / static_cast<uint32_t>(H));
  ClipResult c;
  if (!ClipRect(x, y, W, H, d.width, d.height, c)) return 3;
  // With a null plane the kernels still blend the colours and skip the alpha update.
  AlphaPlane* dstPlane = dst.Alpha().IsAllocated() ? &dst.Alpha() : nullptr;
  const SimdLevel level = ActiveSimdLevel();
  const ZoomForms& forms = FormsOf(d);
  // The AVX2 forms read four plane bytes at each sample, so they need a source 4 pixels wide.
  const ZoomRowsForm form = level >= SimdLevel::kAvx2 && s.width >= 4 ? forms.avx2
                            : level >= SimdLevel::kSse2                ? forms.sse2
                                                                       : forms.scalar;
  form(d, dstPlane, s, srcPlane, c, stepX, stepY);
  return 0;
}
