// Shared pieces of ZoomAlphaBlt's AVX2 forms: exact floor(x × y / 255) in 16-bit lanes, the
// left and right samples of 16 columns, and the plane update. Included only by files built for AVX2.
#pragma once
#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/zoom_alpha_rows.h"

namespace {

// floor(x × y / 255) for bytes x, y in 16-bit lanes: with n = x × y, (n × 0x8081) >> 23, which
// is exact for every n below 65536.
inline __m256i ZoomMulDiv255(__m256i x, __m256i y) {
  const __m256i n = _mm256_mullo_epi16(x, y);
  return _mm256_srli_epi16(_mm256_mulhi_epu16(n, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

inline __m256i ZoomLoad(const int16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void ZoomStore(int16_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// The low and high 16 bits of two gathers' words as 16 columns in order.
inline void ZoomSplitWords(__m256i first, __m256i second, __m256i& low, __m256i& high) {
  const __m256i mask = _mm256_set1_epi32(0xFFFF);
  low = _mm256_packus_epi32(_mm256_and_si256(first, mask), _mm256_and_si256(second, mask));
  high = _mm256_packus_epi32(_mm256_srli_epi32(first, 16), _mm256_srli_epi32(second, 16));
}

// The left and right samples (elements of kE bytes, 1 or 2) of 16 columns in 16-bit lanes. Where
// each half's eight columns lie within 16 bytes of its first one (scales from 1:1 up), two
// unaligned loads per half and a byte shuffle replace the gathers; elsewhere two gathers read
// each column's pair as one 32-bit word (the gathers take u in an order whose 32-bit results pack
// in-lane, as _mm256_packus_epi32 does, into columns 0..15 in order: lanes 0..3 and 8..11, then
// 4..7 and 12..15). `readable` is how many bytes from a row's start may be
// read (the rows read are followed by at least one more row of the buffer).
template <int kE>
class ZoomPairs {
 public:
  ZoomPairs(const ZoomColumns& columns, size_t readable) : m_columns(columns) {
    const size_t n = static_cast<size_t>(columns.count);
    m_shuffle.resize(n * 2);
    m_near.resize(n / 16);
    m_gather.resize(n);
    static constexpr int kOrder[16] = {0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15};
    for (size_t k = 0; k < n; k += 16) {
      for (int i = 0; i < 16; ++i) m_gather[k + static_cast<size_t>(i)] = columns.u[k + static_cast<size_t>(kOrder[i])];
      bool near = true;
      for (size_t half = 0; half < 2; ++half) {
        const int32_t* u = &columns.u[k + 8 * half];
        near = near && (u[7] - u[0]) * kE + kE <= 16 && static_cast<size_t>(kE * (u[0] + 1) + 16) <= readable;
        for (size_t j = 0; j < 8; ++j) {
          int8_t* lane = &m_shuffle[2 * k + 16 * half + 2 * j];
          const int at = (u[j] - u[0]) * kE;
          lane[0] = static_cast<int8_t>(std::min(at, 15));
          lane[1] = kE == 2 ? static_cast<int8_t>(std::min(at + 1, 15)) : int8_t{-1};
        }
      }
      m_near[k / 16] = near;
    }
  }

  void Load(const uint8_t* row, size_t k, __m256i& left, __m256i& right) const {
    if (m_near[k / 16]) {
      const uint8_t* low = row + kE * static_cast<ptrdiff_t>(m_columns.u[k]);
      const uint8_t* high = row + kE * static_cast<ptrdiff_t>(m_columns.u[k + 8]);
      const __m256i shuffle = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&m_shuffle[2 * k]));
      auto both = [](const uint8_t* hi, const uint8_t* lo) {
        return _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(hi), reinterpret_cast<const __m128i*>(lo));
      };
      left = _mm256_shuffle_epi8(both(high, low), shuffle);
      right = _mm256_shuffle_epi8(both(high + kE, low + kE), shuffle);
      return;
    }
    const int* base = reinterpret_cast<const int*>(row);
    const __m256i first =
        _mm256_i32gather_epi32(base, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&m_gather[k])), kE);
    const __m256i second =
        _mm256_i32gather_epi32(base, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&m_gather[k + 8])), kE);
    __m256i words;
    if constexpr (kE == 2) {
      ZoomSplitWords(first, second, left, right);
    } else {
      ZoomSplitWords(first, second, words, right);
      const __m256i byteMask = _mm256_set1_epi16(0xFF);
      left = _mm256_and_si256(words, byteMask);
      right = _mm256_srli_epi16(words, 8);
    }
  }

 private:
  const ZoomColumns& m_columns;
  ZoomVector<int8_t> m_shuffle;  // 32 per 16 columns: each half's byte positions
  ZoomVector<uint8_t> m_near;
  ZoomVector<int32_t> m_gather;
};

// 16 alphas (16-bit lanes, each at most 255) added to 16 plane bytes with saturation.
inline void ZoomAddToPlane(uint8_t* plane, __m256i alpha) {
  const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(alpha, alpha), 0x08);
  __m128i* p = reinterpret_cast<__m128i*>(plane);
  _mm_storeu_si128(p, _mm_adds_epu8(_mm_loadu_si128(p), _mm256_castsi256_si128(packed)));
}

// The 256-bit register operations the width-neutral forms are written in (16 lanes of 16 bits).
struct ZoomAvx2 {
  using V = __m256i;
  static constexpr int kLanes = 16;
  template <int kE>
  using Pairs = ZoomPairs<kE>;
  static V Load(const int16_t* p) { return ZoomLoad(p); }
  static void Store(int16_t* p, V v) { ZoomStore(p, v); }
  static V LoadBytes(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static void StoreBytes(uint8_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  static V Set1(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
  static V Zero() { return _mm256_setzero_si256(); }
  static V Add(V a, V b) { return _mm256_add_epi16(a, b); }
  static V Sub(V a, V b) { return _mm256_sub_epi16(a, b); }
  static V Mullo(V a, V b) { return _mm256_mullo_epi16(a, b); }
  static V And(V a, V b) { return _mm256_and_si256(a, b); }
  static V Or(V a, V b) { return _mm256_or_si256(a, b); }
  static V AndNot(V mask, V v) { return _mm256_andnot_si256(mask, v); }
  static V Srl(V v, int n) { return _mm256_srl_epi16(v, _mm_cvtsi32_si128(n)); }
  static V Sll(V v, int n) { return _mm256_sll_epi16(v, _mm_cvtsi32_si128(n)); }
  static V CmpEq(V a, V b) { return _mm256_cmpeq_epi16(a, b); }
  static bool AllSet(V mask) { return _mm256_movemask_epi8(mask) == -1; }
  static bool IsZero(V v) { return _mm256_testz_si256(v, v) != 0; }
  static V MulDiv255(V x, V y) { return ZoomMulDiv255(x, y); }
  static V MulHigh(V x, V y) { return _mm256_mulhi_epu16(x, y); }
  // mask ? a : b, lane by lane (mask lanes all ones or all zeros).
  static V Select(V mask, V a, V b) { return _mm256_blendv_epi8(b, a, mask); }
  static void AddToPlane(uint8_t* plane, V alpha) { ZoomAddToPlane(plane, alpha); }
};

}  // namespace
