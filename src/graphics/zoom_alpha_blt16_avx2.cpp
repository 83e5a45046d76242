// The AVX2 forms of ZoomAlphaBlt's 565 and 555 kernels. Both field filters are separable like the
// table one (across each source row, then down between two rows), so each source row is split
// into its fields and alpha, filtered across once for all destination columns and kept while
// destination rows read it; the pass down and the blend then run 16 pixels a step. Every stage
// rounds as the scalar forms round, so the results equal them exactly.
#include "graphics/zoom_alpha_walk.h"

#if defined(__x86_64__) && defined(__AVX2__)
#include "graphics/zoom_alpha_rows_avx2.h"

namespace {

inline __m256i Field(__m256i pixels, int shift, int mask) {
  return _mm256_and_si256(_mm256_srl_epi16(pixels, _mm_cvtsi32_si128(shift)),
                          _mm256_set1_epi16(static_cast<short>(mask)));
}

inline __m256i Join(const __m256i (&fields)[3], const ZoomFieldLayout& layout) {
  __m256i out = fields[0];
  for (int i = 1; i < 3; ++i)
    out = _mm256_or_si256(out, _mm256_sll_epi16(fields[i], _mm_cvtsi32_si128(layout.shift[i])));
  return out;
}

// 565: ((b − a) × f + a × 255 + 255) >> 8 = (a × (255 − f) + b × f + 255) >> 8, which stays
// inside 16 bits for bytes.
inline __m256i Lerp565(__m256i a, __m256i b, __m256i nf, __m256i f) {
  const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(a, nf), _mm256_mullo_epi16(b, f));
  return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(255)), 8);
}

// 555: (a × (255 − f) + b × f) >> 8.
inline __m256i Lerp555(__m256i a, __m256i b, __m256i nf, __m256i f) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, nf), _mm256_mullo_epi16(b, f)), 8);
}

template <bool k565Form>
void ZoomRows16Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                    const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  const ZoomFieldLayout& layout = k565Form ? kZoomLayout565 : kZoomLayout555;
  const ZoomColumns columns(c, stepX);
  const size_t count = static_cast<size_t>(columns.count);
  const ZoomPairs<2> pixelPairs(columns, 2 * static_cast<size_t>(s.pitch));
  const ZoomPairs<1> alphaPairs(columns, 2 * static_cast<size_t>(srcPlane.Width()));
  auto filter = [&](ZoomFieldRow& r, int v) {
    const uint8_t* row = s.row(v);
    const uint8_t* alpha = srcPlane.Buffer() + static_cast<ptrdiff_t>(v) * srcPlane.Width();
    for (size_t k = 0; k < count; k += 16) {
      const __m256i fx = ZoomLoad(&columns.fx[k]), nfx = ZoomLoad(&columns.nfx[k]);
      __m256i left, right;
      pixelPairs.Load(row, k, left, right);
      for (int i = 0; i < 3; ++i) {
        const __m256i l = Field(left, layout.shift[i], layout.mask[i]),
                      rr = Field(right, layout.shift[i], layout.mask[i]);
        ZoomStore(&r.field[i][k], k565Form ? Lerp565(l, rr, nfx, fx) : Lerp555(l, rr, nfx, fx));
      }
      __m256i aL, aR;
      alphaPairs.Load(alpha, k, aL, aR);
      if constexpr (k565Form) {
        ZoomStore(&r.alpha[k], Lerp565(aL, aR, nfx, fx));
      } else {
        ZoomStore(&r.alpha[k], _mm256_add_epi16(ZoomMulDiv255(aR, fx), ZoomMulDiv255(aL, nfx)));
        ZoomStore(&r.hidden[k], _mm256_cmpeq_epi16(aL, _mm256_setzero_si256()));
      }
    }
  };
  ZoomWalkRows<ZoomFieldRow>(
      d, dstPlane, s, srcPlane, c, columns, stepY, filter,
      [&](const ZoomFieldRow& upper, const ZoomFieldRow& lower, int fyByte, uint8_t* out, uint8_t* plane) {
        const __m256i fy = _mm256_set1_epi16(static_cast<short>(fyByte)),
                      nfy = _mm256_set1_epi16(static_cast<short>(255 - fyByte));
        for (size_t k = 0; k < static_cast<size_t>(c.w); k += 16) {
          __m256i a, hidden = _mm256_setzero_si256();
          if constexpr (k565Form) {
            a = Lerp565(ZoomLoad(&upper.alpha[k]), ZoomLoad(&lower.alpha[k]), nfy, fy);
            // A pixel of alpha 0 comes out as the destination, so a step of them is left alone.
            if (_mm256_testz_si256(a, a)) continue;
          } else {
            hidden = ZoomLoad(&upper.hidden[k]);
            if (_mm256_movemask_epi8(hidden) == -1) continue;
            a = _mm256_add_epi16(ZoomMulDiv255(ZoomLoad(&lower.alpha[k]), fy),
                                 ZoomMulDiv255(ZoomLoad(&upper.alpha[k]), nfy));
          }
          const int pixels = std::min(16, c.w - static_cast<int>(k));
          __m256i value[3];
          for (int i = 0; i < 3; ++i) {
            const __m256i up = ZoomLoad(&upper.field[i][k]), down = ZoomLoad(&lower.field[i][k]);
            value[i] = k565Form ? Lerp565(up, down, nfy, fy) : Lerp555(up, down, nfy, fy);
          }
          {
            ZoomSpan<2, 16> span(out + 2 * k, pixels);
            __m256i* target = reinterpret_cast<__m256i*>(span.data());
            const __m256i dst = _mm256_loadu_si256(target);
            const __m256i na = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
            if (k565Form && _mm256_movemask_epi8(_mm256_cmpeq_epi16(a, _mm256_set1_epi16(255))) == -1) {
              // Alpha 255 gives (value × 255 + 255) >> 8 = value.
              _mm256_storeu_si256(target, Join(value, layout));
            } else {
              __m256i blended[3];
              for (int i = 0; i < 3; ++i) {
                const __m256i dv = Field(dst, layout.shift[i], layout.mask[i]);
                const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(value[i], a), _mm256_mullo_epi16(dv, na));
                blended[i] = _mm256_srli_epi16(k565Form ? _mm256_add_epi16(sum, _mm256_set1_epi16(255)) : sum, 8);
              }
              __m256i result = Join(blended, layout);
              if constexpr (!k565Form) {
                // 555 keeps the destination's top bit, and leaves pixels whose left sample is transparent.
                result = _mm256_or_si256(result, _mm256_and_si256(dst, _mm256_set1_epi16(static_cast<short>(0x8000))));
                result = _mm256_blendv_epi8(result, dst, hidden);
              }
              _mm256_storeu_si256(target, result);
            }
          }
          if (plane) ZoomAddToPlane(plane + k, pixels, _mm256_andnot_si256(hidden, a));
        }
      });
}

}  // namespace

void ZoomRows565Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRows16Avx2<true>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

void ZoomRows555Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRows16Avx2<false>(d, dstPlane, s, srcPlane, c, stepX, stepY);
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
