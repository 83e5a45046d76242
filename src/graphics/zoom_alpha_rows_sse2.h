// Shared pieces of ZoomAlphaBlt's SSE2 forms: exact floor(x × y / 255) in 16-bit lanes, the left
// and right samples of 8 columns, the plane update, and the 128-bit register operations the
// width-neutral forms are written in. SSE2 only (no byte shuffle, no blend), the x86-64 baseline.
#pragma once
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graphics/zoom_alpha_rows.h"

namespace {

// floor(x × y / 255) for bytes x, y in 16-bit lanes: with n = x × y, (n × 0x8081) >> 23, which
// is exact for every n below 65536.
inline __m128i ZoomMulDiv255Sse2(__m128i x, __m128i y) {
  const __m128i n = _mm_mullo_epi16(x, y);
  return _mm_srli_epi16(_mm_mulhi_epu16(n, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// The left and right samples (elements of kE bytes, 1 or 2) of 8 columns in 16-bit lanes, read
// as one 16- or 32-bit word per column at its source column u (the scalar form reads the same
// bytes).
template <int kE>
class ZoomPairsSse2 {
 public:
  ZoomPairsSse2(const ZoomColumns& columns, size_t) : m_u(columns.u.data()) {}

  void Load(const uint8_t* row, size_t k, __m128i& left, __m128i& right) const {
    const int32_t* u = m_u + k;
    if constexpr (kE == 1) {
      auto pair = [&](int j) {
        uint16_t w;
        std::memcpy(&w, row + u[j], 2);
        return static_cast<int>(w);
      };
      __m128i v = _mm_cvtsi32_si128(pair(0));
      v = _mm_insert_epi16(v, pair(1), 1);
      v = _mm_insert_epi16(v, pair(2), 2);
      v = _mm_insert_epi16(v, pair(3), 3);
      v = _mm_insert_epi16(v, pair(4), 4);
      v = _mm_insert_epi16(v, pair(5), 5);
      v = _mm_insert_epi16(v, pair(6), 6);
      v = _mm_insert_epi16(v, pair(7), 7);
      left = _mm_and_si128(v, _mm_set1_epi16(0xFF));
      right = _mm_srli_epi16(v, 8);
    } else {
      auto pair = [&](int j) {
        int32_t w;
        std::memcpy(&w, row + 2 * static_cast<ptrdiff_t>(u[j]), 4);
        return _mm_cvtsi32_si128(w);
      };
      auto four = [&](int j) {
        return _mm_unpacklo_epi64(_mm_unpacklo_epi32(pair(j), pair(j + 1)), _mm_unpacklo_epi32(pair(j + 2), pair(j + 3)));
      };
      const __m128i a = four(0), b = four(4);
      // Sign-extended halves pack back unchanged with signed saturation.
      left = _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(a, 16), 16), _mm_srai_epi32(_mm_slli_epi32(b, 16), 16));
      right = _mm_packs_epi32(_mm_srai_epi32(a, 16), _mm_srai_epi32(b, 16));
    }
  }

 private:
  const int32_t* m_u;
};

// 8 alphas (16-bit lanes, each at most 255) added to 8 plane bytes with saturation.
inline void ZoomAddToPlaneSse2(uint8_t* plane, __m128i alpha) {
  __m128i* p = reinterpret_cast<__m128i*>(plane);
  _mm_storel_epi64(p, _mm_adds_epu8(_mm_loadl_epi64(p), _mm_packus_epi16(alpha, alpha)));
}

struct ZoomSse2 {
  using V = __m128i;
  static constexpr int kLanes = 8;
  template <int kE>
  using Pairs = ZoomPairsSse2<kE>;
  static V Load(const int16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static void Store(int16_t* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static V LoadBytes(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static void StoreBytes(uint8_t* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static V Set1(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
  static V Zero() { return _mm_setzero_si128(); }
  static V Add(V a, V b) { return _mm_add_epi16(a, b); }
  static V Sub(V a, V b) { return _mm_sub_epi16(a, b); }
  static V Mullo(V a, V b) { return _mm_mullo_epi16(a, b); }
  static V And(V a, V b) { return _mm_and_si128(a, b); }
  static V Or(V a, V b) { return _mm_or_si128(a, b); }
  static V AndNot(V mask, V v) { return _mm_andnot_si128(mask, v); }
  static V Srl(V v, int n) { return _mm_srl_epi16(v, _mm_cvtsi32_si128(n)); }
  static V Sll(V v, int n) { return _mm_sll_epi16(v, _mm_cvtsi32_si128(n)); }
  static V CmpEq(V a, V b) { return _mm_cmpeq_epi16(a, b); }
  static bool AllSet(V mask) { return _mm_movemask_epi8(mask) == 0xFFFF; }
  static bool IsZero(V v) { return AllSet(CmpEq(v, Zero())); }
  static V MulDiv255(V x, V y) { return ZoomMulDiv255Sse2(x, y); }
  static V MulHigh(V x, V y) { return _mm_mulhi_epu16(x, y); }
  // mask ? a : b, lane by lane (mask lanes all ones or all zeros).
  static V Select(V mask, V a, V b) { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); }
  static void AddToPlane(uint8_t* plane, V alpha) { ZoomAddToPlaneSse2(plane, alpha); }
};

}  // namespace
