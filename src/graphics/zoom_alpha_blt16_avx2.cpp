// The AVX2 forms of ZoomAlphaBlt's 565 and 555 kernels: the shared 16-bit form at 16 pixels a step.
#include "graphics/zoom_alpha_walk.h"

#if defined(__x86_64__) && defined(__AVX2__)
#include "graphics/zoom_alpha_blt16_simd.h"
#include "graphics/zoom_alpha_rows_avx2.h"

void ZoomRows565Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRows16<ZoomAvx2, true>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

void ZoomRows555Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRows16<ZoomAvx2, false>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

#else

// Without AVX2 the run-time choice never picks these forms; they are the scalar ones.
void ZoomRows565Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRows<ZoomKernel565>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

void ZoomRows555Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRows<ZoomKernel555>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

#endif
