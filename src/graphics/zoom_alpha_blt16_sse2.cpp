// The SSE2 forms of ZoomAlphaBlt's 565 and 555 kernels: the shared 16-bit form at 8 pixels a step.
#include "graphics/zoom_alpha_walk.h"

#if defined(__SSE2__)
#include "graphics/zoom_alpha_blt16_simd.h"
#include "graphics/zoom_alpha_rows_sse2.h"

void ZoomRows565Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRows16<ZoomSse2, true>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

void ZoomRows555Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRows16<ZoomSse2, false>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

#else

// Without SSE2 the run-time choice never picks these forms; they are the scalar ones.
void ZoomRows565Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRows<ZoomKernel565>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

void ZoomRows555Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRows<ZoomKernel555>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

#endif
