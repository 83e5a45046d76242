// Shared pieces of ZoomAlphaBlt's AVX2 forms: each destination column's source position, the
// two source rows filtered across and kept while destination rows read them, and exact
// floor(x × y / 255) in 16-bit lanes. Included only by files built for AVX2.
#pragma once
#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "graphics/alpha_plane.h"
#include "graphics/clip.h"
#include "graphics/geometric_access.h"

// floor(x × y / 255) for bytes x, y in 16-bit lanes: with n = x × y, (n × 0x8081) >> 23, which
// is exact for every n below 65536.
inline __m256i ZoomMulDiv255(__m256i x, __m256i y) {
  const __m256i n = _mm256_mullo_epi16(x, y);
  return _mm256_srli_epi16(_mm256_mulhi_epu16(n, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

inline __m256i ZoomLoad(const int16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void ZoomStore(int16_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Filtered rows live in cache-line-aligned memory, so no 32-byte load or store of them is split.
template <typename T>
struct ZoomAlignedAllocator {
  using value_type = T;
  ZoomAlignedAllocator() = default;
  template <typename U>
  ZoomAlignedAllocator(const ZoomAlignedAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{64})); }
  void deallocate(T* p, size_t) { ::operator delete (p, std::align_val_t{64}); }
  bool operator==(const ZoomAlignedAllocator&) const { return true; }
  bool operator!=(const ZoomAlignedAllocator&) const { return false; }
};
using ZoomLanes = std::vector<int16_t, ZoomAlignedAllocator<int16_t>>;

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

// The left and right samples (elements of kE bytes, 1 or 2) of 16 columns in 16-bit lanes. Where
// each half's eight columns lie within 16 bytes of its first one (scales from 1:1 up), two
// unaligned loads per half and a byte shuffle replace the gathers; elsewhere two gathers read
// each column's pair as one 32-bit word. `readable` is how many bytes from a row's start may be
// read (the rows read are followed by at least one more row of the buffer).
template <int kE>
class ZoomPairs {
 public:
  ZoomPairs(const ZoomColumns& columns, size_t readable) : m_columns(columns) {
    const size_t n = static_cast<size_t>(columns.count);
    m_shuffle.resize(n * 2);
    m_near.resize(n / 16);
    for (size_t k = 0; k < n; k += 16) {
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
    __m256i first, second, words;
    m_columns.Gather<kE>(row, k, first, second);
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
  std::vector<int8_t> m_shuffle;  // 32 per 16 columns: each half's byte positions
  std::vector<uint8_t> m_near;
};

// Asks for the bytes [from, to) of a row to be brought into the cache (the next source row,
// while the current destination row is worked out).
inline void ZoomPrefetch(const uint8_t* from, const uint8_t* to) {
  const uintptr_t end = reinterpret_cast<uintptr_t>(to);
  for (uintptr_t p = reinterpret_cast<uintptr_t>(from) & ~uintptr_t{63}; p < end; p += 64) {
    _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0);
  }
}

// Before destination row `row` (of `rows`, at source position posY) is worked out: when the next
// destination row reads a source row not filtered yet, asks for the part of it and of its plane
// row that the columns read.
inline void ZoomPrefetchNext(const PixelView& s, const AlphaPlane& plane, const ZoomColumns& columns, int row, int rows,
                             uint32_t posY, uint32_t stepY) {
  const int next = static_cast<int>((posY + stepY) >> 16) + 1;
  if (row + 1 >= rows || next <= static_cast<int>(posY >> 16) + 1) return;
  const int first = columns.u[0], last = columns.u[static_cast<size_t>(columns.count) - 1];
  const uint8_t* pixels = s.row(next);
  ZoomPrefetch(pixels + s.bytes * first, pixels + s.bytes * (last + 2));
  const uint8_t* alpha = plane.Buffer() + static_cast<ptrdiff_t>(next) * plane.Width();
  ZoomPrefetch(alpha + first, alpha + last + 2);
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
  const __m128i sum =
      _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm256_castsi256_si128(packed));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), sum);
}

// The walk down the clipped destination: for each destination row, the filtered source rows it
// reads (`filter(row, v)` fills a slot with source row v), its fraction down in every lane (fy and
// 255 − fy), its first pixel and its first plane byte (null without a plane), handed to `body`.
template <typename Row, typename Filter, typename Body>
void ZoomWalkRows(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                  const ClipResult& c, const ZoomColumns& columns, uint32_t stepY, Filter&& filter, Body&& body) {
  ZoomRowPair<Row> rows(static_cast<size_t>(columns.count));
  uint32_t posY = static_cast<uint32_t>(c.offY) * stepY;
  for (int row = 0; row < c.h; ++row, posY += stepY) {
    const Row *upper, *lower;
    rows.Rows(static_cast<int>(posY >> 16), filter, upper, lower);
    ZoomPrefetchNext(s, srcPlane, columns, row, c.h, posY, stepY);
    const int fy = (posY >> 8) & 255;
    uint8_t* plane = dstPlane ? dstPlane->RowTable(c.y + row) + c.x : nullptr;
    body(*upper, *lower, _mm256_set1_epi16(static_cast<short>(fy)), _mm256_set1_epi16(static_cast<short>(255 - fy)),
         d.at(c.x, c.y + row), plane);
  }
}
