// The SSE2 forms of ZoomAlphaBlt's 8888 and 3-byte (888 and DIB) kernels, built like the AVX2 ones:
// the bilinear table formula is separable (across each source row, then down between two rows),
// so each source row is filtered across once for all destination columns, four 16-bit lanes a
// column (a 3-byte pixel is widened to four bytes, the fourth 0), and reused by every destination
// row that reads it. The pass down works out 8 pixels' alphas in one register, leaves a step
// whose alphas are all 0, writes a step whose alphas are all 255 without reading the destination,
// and blends the rest two pixels a register. Every product is floored as the tables floor it, so
// the results equal the table form byte for byte.
#include "graphics/zoom_alpha_walk.h"

#if defined(__SSE2__)
#include "graphics/zoom_alpha_rows_sse2.h"

namespace {

// Each 64-bit half's first six bytes as two 4-byte pixels, the fourth bytes 0 (kB = 3); 8888
// pixels as they are.
template <int kB>
inline __m128i Widen(__m128i x) {
  if constexpr (kB == 4) {
    return x;
  } else {
    return _mm_or_si128(_mm_and_si128(x, _mm_set1_epi64x(0xFFFFFF)),
                        _mm_and_si128(_mm_slli_epi64(x, 8), _mm_set1_epi64x(0xFFFFFF00000000)));
  }
}

// The reverse of Widen<3>: each 64-bit half's two 4-byte pixels as six bytes (the top two 0).
inline __m128i Narrow(__m128i y) {
  return _mm_or_si128(_mm_and_si128(y, _mm_set1_epi64x(0xFFFFFF)),
                      _mm_and_si128(_mm_srli_epi64(y, 8), _mm_set1_epi64x(0xFFFFFF000000)));
}

inline __m128i Load8Bytes(const uint8_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
inline void Store8Bytes(uint8_t* p, __m128i v) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v); }

// The left and right samples of the columns at u0 and u1 as 4-byte pixels [L0 L1 R0 R1] (8 bytes
// are read at each sample, as the scalar form's neighbour and the buffers' slack allow).
template <int kB>
inline __m128i LoadPairs(const uint8_t* row, int32_t u0, int32_t u1) {
  const __m128i both = _mm_unpacklo_epi64(Load8Bytes(row + kB * static_cast<ptrdiff_t>(u0)),
                                          Load8Bytes(row + kB * static_cast<ptrdiff_t>(u1)));
  return _mm_shuffle_epi32(Widen<kB>(both), 0xD8);
}

// Eight destination pixels as 4-byte pixels, four a register; a 3-byte span is read within its
// own 24 bytes.
template <int kB>
inline void LoadEight(const uint8_t* p, __m128i& low, __m128i& high) {
  if constexpr (kB == 4) {
    low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
  } else {
    low = Widen<3>(_mm_unpacklo_epi64(Load8Bytes(p), Load8Bytes(p + 6)));
    high = Widen<3>(_mm_unpacklo_epi64(Load8Bytes(p + 12), _mm_srli_epi64(Load8Bytes(p + 16), 16)));
  }
}

// The reverse of LoadEight. The 3-byte stores overlap in order, each writing the bytes the last
// one left 0, and stay within the span's 24 bytes.
template <int kB>
inline void StoreEight(uint8_t* p, __m128i low, __m128i high) {
  if constexpr (kB == 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), high);
  } else {
    const __m128i a = Narrow(low), b = Narrow(high);
    Store8Bytes(p, a);
    Store8Bytes(p + 6, _mm_srli_si128(a, 8));
    Store8Bytes(p + 12, b);
    // Bytes 16..23: pixel 5's last two bytes, then pixels 6 and 7.
    Store8Bytes(p + 16, _mm_or_si128(_mm_srli_si128(b, 6), _mm_and_si128(_mm_srli_si128(b, 4), _mm_cvtsi32_si128(0xFFFF))));
  }
}

// Eight 16-bit values each spread over four lanes: [v0 × 4, v1 × 4], [v2, v3], [v4, v5], [v6, v7].
inline void Spread4(__m128i v, __m128i (&out)[4]) {
  const __m128i low = _mm_unpacklo_epi16(v, v), high = _mm_unpackhi_epi16(v, v);
  out[0] = _mm_unpacklo_epi32(low, low);
  out[1] = _mm_unpackhi_epi32(low, low);
  out[2] = _mm_unpacklo_epi32(high, high);
  out[3] = _mm_unpackhi_epi32(high, high);
}

template <int kB>
void ZoomRowsBytesSse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                       const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  using X = ZoomSse2;
  const ZoomColumns columns(c, stepX);
  const size_t count = static_cast<size_t>(columns.count);
  const ZoomPairsSse2<1> alphaPairs(columns, 0);
  const __m128i zero = _mm_setzero_si128();
  auto filter = [&](ZoomByteRow<4>& r, int v) {
    const uint8_t* row = s.row(v);
    const uint8_t* alpha = srcPlane.Buffer() + static_cast<ptrdiff_t>(v) * srcPlane.Width();
    for (size_t k = 0; k < count; k += 8) {
      __m128i fx[4], nfx[4];
      Spread4(X::Load(&columns.fx[k]), fx);
      Spread4(X::Load(&columns.nfx[k]), nfx);
      for (size_t j = 0; j < 4; ++j) {
        const __m128i both = LoadPairs<kB>(row, columns.u[k + 2 * j], columns.u[k + 2 * j + 1]);
        const __m128i left = _mm_unpacklo_epi8(both, zero), right = _mm_unpackhi_epi8(both, zero);
        X::Store(&r.colour[4 * k + 8 * j], X::Add(X::MulDiv255(right, fx[j]), X::MulDiv255(left, nfx[j])));
      }
      __m128i left, right;
      alphaPairs.Load(alpha, k, left, right);
      X::Store(&r.alpha[k], X::Add(X::MulDiv255(right, X::Load(&columns.fx[k])), X::MulDiv255(left, X::Load(&columns.nfx[k]))));
      X::Store(&r.hidden[k], X::CmpEq(left, zero));
    }
  };
  const __m128i k255 = X::Set1(255);
  ZoomWalkRows<ZoomByteRow<4>>(
      d, dstPlane, s, srcPlane, c, columns, stepY, filter,
      [&](const ZoomByteRow<4>& upper, const ZoomByteRow<4>& lower, int fyByte, uint8_t* out, uint8_t* plane) {
        ZoomRowWeights<X>(fyByte, [&](auto down) {
          ZoomSteps<kB, 8>(c.w, out, plane, [&](int k, uint8_t* target, uint8_t* planeBytes) {
            const __m128i a =
                X::AndNot(X::Load(&upper.hidden[k]), down(X::Load(&upper.alpha[k]), X::Load(&lower.alpha[k])));
            // Alpha 0 leaves the destination as it is: T[v][0] + C[d][0] = d.
            if (X::IsZero(a)) return;
            // Pixels 2j and 2j + 1 of the step, filtered down.
            auto value = [&](int j) {
              const size_t lane = 4 * static_cast<size_t>(k) + 8 * static_cast<size_t>(j);
              return down(X::Load(&upper.colour[lane]), X::Load(&lower.colour[lane]));
            };
            __m128i result[4];
            if (X::AllSet(X::CmpEq(a, k255))) {
              // Alpha 255 gives the filtered value itself: T[v][255] + C[d][255] = v.
              for (int j = 0; j < 4; ++j) result[j] = value(j);
            } else {
              __m128i low, high, factor[4], whole[4];
              LoadEight<kB>(target, low, high);
              const __m128i dst[4] = {_mm_unpacklo_epi8(low, zero), _mm_unpackhi_epi8(low, zero),
                                      _mm_unpacklo_epi8(high, zero), _mm_unpackhi_epi8(high, zero)};
              // floor(x × a / 255) as the high half of x × ZoomFactor(a) = x × (257a + (a > 0)); for
              // a = 255 that factor wraps to 0 and the result, v, is chosen instead.
              Spread4(X::Add(X::Add(_mm_slli_epi16(a, 8), a), X::Add(X::Set1(1), X::CmpEq(a, zero))), factor);
              Spread4(X::CmpEq(a, k255), whole);
              for (int j = 0; j < 4; ++j) {
                const __m128i v = value(j);
                const __m128i blended =
                    X::Sub(X::Add(X::MulHigh(v, factor[j]), dst[j]), X::MulHigh(dst[j], factor[j]));
                result[j] = X::Select(whole[j], v, blended);
              }
            }
            StoreEight<kB>(target, _mm_packus_epi16(result[0], result[1]), _mm_packus_epi16(result[2], result[3]));
            if (planeBytes) X::AddToPlane(planeBytes, a);
          });
        });
      });
}

}  // namespace

void ZoomRows8888Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                      const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowsBytesSse2<4>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

void ZoomRows888Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowsBytesSse2<3>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

#else

// Without SSE2 the run-time choice never picks these forms; they are the scalar ones.
void ZoomRows8888Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                      const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowsBytes(4, d, dstPlane, s, srcPlane, c, stepX, stepY);
}

void ZoomRows888Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowsBytes(3, d, dstPlane, s, srcPlane, c, stepX, stepY);
}

#endif
