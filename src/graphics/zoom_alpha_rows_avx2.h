// Shared pieces of ZoomAlphaBlt's AVX2 forms: each destination column's source position, the
// two source rows filtered across and kept while destination rows read them, and exact
// floor(x × y / 255) in 16-bit lanes. Included only by files built for AVX2.
#pragma once
#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/clip.h"

// floor(x × y / 255) for bytes x, y in 16-bit lanes: with n = x × y, (n + 1 + (n >> 8)) >> 8.
inline __m256i ZoomMulDiv255(__m256i x, __m256i y) {
  const __m256i n = _mm256_mullo_epi16(x, y);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(n, _mm256_set1_epi16(1)), _mm256_srli_epi16(n, 8)), 8);
}

inline __m256i ZoomLoad(const int16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void ZoomStore(int16_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Every destination column's source column u and fraction fx (and 255 − fx), padded to whole
// groups of 16 by repeating the last real column, so padding reads stay where its reads are.
// `gather` holds u in the order of two 8-lane gathers whose 32-bit results pack (in-lane, as
// _mm256_packus_epi32 does) into columns 0..15 in order: lanes 0..3 and 8..11, then 4..7 and 12..15.
struct ZoomColumns {
  int count = 0;  // padded column count
  std::vector<int32_t> u, gather;
  std::vector<int16_t> fx, nfx;

  ZoomColumns(const ClipResult& c, uint32_t stepX) : count((c.w + 15) / 16 * 16) {
    const size_t n = static_cast<size_t>(count);
    u.resize(n);
    gather.resize(n);
    fx.resize(n);
    nfx.resize(n);
    uint32_t posX = static_cast<uint32_t>(c.offX) * stepX;
    for (size_t col = 0; col < n; ++col) {
      if (col < static_cast<size_t>(c.w)) {
        u[col] = static_cast<int32_t>(posX >> 16);
        fx[col] = static_cast<int16_t>((posX >> 8) & 255);
        posX += stepX;
      } else {
        u[col] = u[col - 1];
        fx[col] = fx[col - 1];
      }
      nfx[col] = static_cast<int16_t>(255 - fx[col]);
    }
    static constexpr int kOrder[16] = {0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15};
    for (size_t k = 0; k < n; k += 16) {
      for (int i = 0; i < 16; ++i) gather[k + static_cast<size_t>(i)] = u[k + static_cast<size_t>(kOrder[i])];
    }
  }

  // The 32-bit words at base + u × scale of columns k..k+15, as two gathers in `gather` order.
  template <int kScale>
  void Gather(const uint8_t* base, size_t k, __m256i& first, __m256i& second) const {
    const int* b = reinterpret_cast<const int*>(base);
    first = _mm256_i32gather_epi32(b, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&gather[k])), kScale);
    second = _mm256_i32gather_epi32(b, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&gather[k + 8])), kScale);
  }
};

// The low and high 16 bits of two gathers' words as 16 columns in order.
inline void ZoomSplitWords(__m256i first, __m256i second, __m256i& low, __m256i& high) {
  const __m256i mask = _mm256_set1_epi32(0xFFFF);
  low = _mm256_packus_epi32(_mm256_and_si256(first, mask), _mm256_and_si256(second, mask));
  high = _mm256_packus_epi32(_mm256_srli_epi32(first, 16), _mm256_srli_epi32(second, 16));
}

// Two slots of filtered source rows: destination row after destination row reads rows v and
// v + 1, so each source row is filtered once while consecutive destination rows share it.
template <typename Row>
class ZoomRowPair {
 public:
  explicit ZoomRowPair(size_t columns) {
    for (Row& r : m_rows) r.Resize(columns);
  }

  // The filtered rows v and v + 1; `filter(row, v)` fills a slot with source row v.
  template <typename Filter>
  void Rows(int v, Filter&& filter, const Row*& upper, const Row*& lower) {
    upper = &Slot(v, v + 1, filter);
    lower = &Slot(v + 1, v, filter);
  }

 private:
  template <typename Filter>
  Row& Slot(int v, int keep, Filter& filter) {
    for (Row& r : m_rows) {
      if (r.source == v) return r;
    }
    Row& r = m_rows[0].source == keep ? m_rows[1] : m_rows[0];
    r.source = v;
    filter(r, v);
    return r;
  }

  Row m_rows[2];
};

// A destination span of up to 16 pixels: the row itself when all are there, else a local copy
// written back afterwards, so the tail of a row is handled by the same vector code.
template <int kBytes>
class ZoomSpan {
 public:
  ZoomSpan(uint8_t* out, int pixels) : m_out(out), m_bytes(static_cast<size_t>(pixels) * kBytes) {
    if (m_bytes < sizeof(m_staged)) std::memcpy(m_staged, out, m_bytes);
  }
  ~ZoomSpan() {
    if (m_bytes < sizeof(m_staged)) std::memcpy(m_out, m_staged, m_bytes);
  }
  uint8_t* data() { return m_bytes < sizeof(m_staged) ? m_staged : m_out; }

 private:
  uint8_t* m_out;
  size_t m_bytes;
  alignas(32) uint8_t m_staged[16 * kBytes];
};

// 16 alphas (16-bit lanes, each at most 255) added to 16 plane bytes with saturation.
inline void ZoomAddToPlane(uint8_t* plane, int pixels, __m256i alpha) {
  const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(alpha, alpha), 0x08);
  ZoomSpan<1> span(plane, pixels);
  uint8_t* p = span.data();
  const __m128i sum = _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm256_castsi256_si128(packed));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), sum);
}
