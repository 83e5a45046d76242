// The SSE2 form of ZoomAlphaBlt's 888 / 8888 / DIB kernel: the table formulas in 16-bit lanes, same results.
#include <cstring>

#include "graphics/zoom_alpha_walk.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

// floor(x * y / 255) for bytes x, y: with n = x * y, (n + 1 + (n >> 8)) >> 8 is exact for
// every pair, and no step leaves 16 bits.
inline __m128i MulDiv255(__m128i x, __m128i y) {
  const __m128i n = _mm_mullo_epi16(x, y);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(n, _mm_set1_epi16(1)), _mm_srli_epi16(n, 8)), 8);
}

template <int kB>
struct ZoomKernelBytesSse2 {
  static constexpr int kBytes = kB;
  static bool Blend(const ZoomSample& s, uint8_t* out, int* alphaOut) {
    if (s.aTL == 0) return false;
    const int a = TableBilinear(s.aTL, s.aTR, s.aBL, s.aBR, s.fx, s.fy);
    const __m128i zero = _mm_setzero_si128();
    // Lanes 0..kB-1 hold the left sample's bytes, kB..2kB-1 the right one's (8 bytes are read:
    // the pixel after each row, the spare rows and the buffers' slack keep that inside).
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s.tl)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s.tl + s.pitch)), zero);
    const __m128i rightLanes = kB == 4 ? _mm_set_epi16(-1, -1, -1, -1, 0, 0, 0, 0) : _mm_set_epi16(0, 0, -1, -1, -1, 0, 0, 0);
    const __m128i w = _mm_or_si128(_mm_and_si128(rightLanes, _mm_set1_epi16(static_cast<short>(s.fx))),
                                   _mm_andnot_si128(rightLanes, _mm_set1_epi16(static_cast<short>(255 - s.fx))));
    const __m128i pt = MulDiv255(top, w), pb = MulDiv255(bottom, w);
    const __m128i topSum = _mm_add_epi16(pt, _mm_srli_si128(pt, 2 * kB));
    const __m128i bottomSum = _mm_add_epi16(pb, _mm_srli_si128(pb, 2 * kB));
    const __m128i value = _mm_add_epi16(MulDiv255(bottomSum, _mm_set1_epi16(static_cast<short>(s.fy))),
                                        MulDiv255(topSum, _mm_set1_epi16(static_cast<short>(255 - s.fy))));
    uint32_t d = 0;
    std::memcpy(&d, out, kB);
    const __m128i dv = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d)), zero);
    const __m128i av = _mm_set1_epi16(static_cast<short>(a));
    const __m128i result = _mm_sub_epi16(_mm_add_epi16(MulDiv255(value, av), dv), MulDiv255(dv, av));
    const uint32_t packed = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(result, result)));
    std::memcpy(out, &packed, kB);
    *alphaOut = a;
    return true;
  }
};

}  // namespace

void ZoomRowsBytesSse2(int bytes, const PixelView& d, AlphaPlane* dstPlane, const PixelView& s,
                       const AlphaPlane& srcPlane, const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  if (bytes == 4) {
    ZoomRows<ZoomKernelBytesSse2<4>>(d, dstPlane, s, srcPlane, c, stepX, stepY);
  } else {
    ZoomRows<ZoomKernelBytesSse2<3>>(d, dstPlane, s, srcPlane, c, stepX, stepY);
  }
}

#else

// Without SSE2 the run-time choice never picks this form; it is the scalar one.
void ZoomRowsBytesSse2(int bytes, const PixelView& d, AlphaPlane* dstPlane, const PixelView& s,
                       const AlphaPlane& srcPlane, const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowsBytes(bytes, d, dstPlane, s, srcPlane, c, stepX, stepY);
}

#endif
