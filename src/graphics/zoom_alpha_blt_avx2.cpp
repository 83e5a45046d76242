// The AVX2 form of ZoomAlphaBlt's 8888 kernel. The bilinear table formula is separable (across
// each source row, then down between two rows), so each source row is filtered across once for
// all destination columns and reused by every destination row that reads it; both passes run
// four pixels a step in 16-bit lanes with every product floored as the tables floor it, so the
// results equal the table form byte for byte.
#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/zoom_alpha_walk.h"

#if defined(__x86_64__) && defined(__AVX2__)
#include <immintrin.h>

namespace {

// floor(x × y / 255) for bytes x, y in 16-bit lanes: with n = x × y, (n + 1 + (n >> 8)) >> 8.
inline __m256i MulDiv255(__m256i x, __m256i y) {
  const __m256i n = _mm256_mullo_epi16(x, y);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(n, _mm256_set1_epi16(1)), _mm256_srli_epi16(n, 8)), 8);
}

// The left and right samples of four pixels from one source row: 8 bytes at each position,
// regrouped as the four left pixels and the four right ones, widened to 16-bit lanes.
inline void LoadPairs(const uint8_t* row, const int* u, __m256i& left, __m256i& right) {
  auto pair = [&](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * static_cast<ptrdiff_t>(u[k]))); };
  // [L0 R0 L1 R1] → [L0 L1 R0 R1]
  const __m128i p01 = _mm_shuffle_epi32(_mm_unpacklo_epi64(pair(0), pair(1)), 0xD8);
  const __m128i p23 = _mm_shuffle_epi32(_mm_unpacklo_epi64(pair(2), pair(3)), 0xD8);
  left = _mm256_cvtepu8_epi16(_mm_unpacklo_epi64(p01, p23));
  right = _mm256_cvtepu8_epi16(_mm_unpackhi_epi64(p01, p23));
}

inline void Store16Bytes(uint8_t* out, __m256i lanes) {
  const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(lanes, lanes), 0xD8);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(packed));
}

inline __m256i Load(const int16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

constexpr uint64_t kFourLanes = 0x0001000100010001ull;

// One source row filtered across for every destination column: left × (255 − fx) / 255 +
// right × fx / 255 per byte (each product floored), the same for the alpha (each value
// repeated in the pixel's four lanes), and whether the left sample's alpha is 0 (a pixel whose
// upper-left sample is transparent is not drawn). Columns are padded to whole groups of four.
struct FilteredRow {
  int source = -1;
  std::vector<int16_t> colour, alpha, hidden;
};

class ZoomRowFilter {
 public:
  ZoomRowFilter(const PixelView& s, const AlphaPlane& plane, const ClipResult& c, uint32_t stepX)
      : m_s(s), m_plane(plane), m_groups((c.w + 3) / 4) {
    // Padded to whole groups of eight, the step of the alpha pass.
    const size_t columns = static_cast<size_t>((m_groups + 1) / 2) * 8;
    m_u.resize(columns);
    m_fx.resize(columns * 4);
    m_fx32.resize(columns);
    uint32_t posX = static_cast<uint32_t>(c.offX) * stepX;
    for (size_t col = 0; col < columns; ++col) {
      // Padding columns repeat the last real one, so their reads stay where its reads are.
      if (col < static_cast<size_t>(c.w)) {
        m_u[col] = static_cast<int>(posX >> 16);
        const uint64_t fx = (posX >> 8) & 255;
        const uint64_t lanes = fx * kFourLanes;
        std::memcpy(&m_fx[4 * col], &lanes, 8);
        m_fx32[col] = static_cast<int32_t>(fx);
        posX += stepX;
      } else {
        m_u[col] = m_u[col - 1];
        std::memcpy(&m_fx[4 * col], &m_fx[4 * (col - 1)], 8);
        m_fx32[col] = m_fx32[col - 1];
      }
    }
    for (FilteredRow& r : m_rows) {
      r.colour.resize(columns * 4);
      r.alpha.resize(columns * 4);
      r.hidden.resize(columns * 4);
    }
  }

  int groups() const { return m_groups; }

  // The filtered rows of source rows v and v + 1 (kept while the next destination row uses them).
  void Rows(int v, const FilteredRow*& upper, const FilteredRow*& lower) {
    upper = &Row(v, v + 1);
    lower = &Row(v + 1, v);
  }

 private:
  // The slot holding source row `v`, filling the one not holding `keep` when neither has it.
  FilteredRow& Row(int v, int keep) {
    for (FilteredRow& r : m_rows) {
      if (r.source == v) return r;
    }
    FilteredRow& r = m_rows[0].source == keep ? m_rows[1] : m_rows[0];
    Filter(r, v);
    return r;
  }

  void Filter(FilteredRow& r, int v) {
    r.source = v;
    const uint8_t* row = m_s.row(v);
    const uint8_t* alpha = m_plane.Buffer() + static_cast<ptrdiff_t>(v) * m_plane.Width();
    const __m256i k255 = _mm256_set1_epi16(255);
    for (int g = 0; g < m_groups; ++g) {
      const int* u = &m_u[static_cast<size_t>(4 * g)];
      __m256i left, right;
      LoadPairs(row, u, left, right);
      const __m256i fx = Load(&m_fx[static_cast<size_t>(16 * g)]);
      const __m256i across = _mm256_add_epi16(MulDiv255(right, fx), MulDiv255(left, _mm256_sub_epi16(k255, fx)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(&r.colour[static_cast<size_t>(16 * g)]), across);
    }
    // The alphas eight columns a step: one gather reads each column's left and right alpha.
    const __m256i k255d = _mm256_set1_epi32(255), lowByte = _mm256_set1_epi32(0xFF);
    const int eights = (m_groups + 1) / 2;
    for (int e = 0; e < eights; ++e) {
      const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&m_u[static_cast<size_t>(8 * e)]));
      const __m256i both = _mm256_i32gather_epi32(reinterpret_cast<const int*>(alpha), u, 1);
      const __m256i left = _mm256_and_si256(both, lowByte);
      const __m256i right = _mm256_and_si256(_mm256_srli_epi32(both, 8), lowByte);
      const __m256i fx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&m_fx32[static_cast<size_t>(8 * e)]));
      const __m256i across =
          _mm256_add_epi32(MulDiv255d(right, fx), MulDiv255d(left, _mm256_sub_epi32(k255d, fx)));
      const __m256i hidden = _mm256_cmpeq_epi32(left, _mm256_setzero_si256());
      StoreFourLanes(&r.alpha[static_cast<size_t>(32 * e)], _mm256_mullo_epi32(across, _mm256_set1_epi32(0x10001)));
      StoreFourLanes(&r.hidden[static_cast<size_t>(32 * e)], hidden);
    }
  }

  // floor(x × y / 255) in 32-bit lanes.
  static __m256i MulDiv255d(__m256i x, __m256i y) {
    const __m256i n = _mm256_mullo_epi32(x, y);
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(n, _mm256_set1_epi32(1)), _mm256_srli_epi32(n, 8)), 8);
  }

  // Eight 32-bit lanes, each holding a 16-bit value twice, written as four 16-bit lanes each.
  static void StoreFourLanes(int16_t* out, __m256i pairs) {
    const __m256i lo = _mm256_unpacklo_epi32(pairs, pairs), hi = _mm256_unpackhi_epi32(pairs, pairs);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 16), _mm256_permute2x128_si256(lo, hi, 0x31));
  }

  const PixelView& m_s;
  const AlphaPlane& m_plane;
  int m_groups;
  std::vector<int> m_u;
  std::vector<int16_t> m_fx;    // each column's fraction in four lanes
  std::vector<int32_t> m_fx32;  // and in one 32-bit lane
  FilteredRow m_rows[2];
};

}  // namespace

void ZoomRows8888Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                      const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowFilter filter(s, srcPlane, c, stepX);
  const __m256i k255 = _mm256_set1_epi16(255);
  uint32_t posY = static_cast<uint32_t>(c.offY) * stepY;
  for (int row = 0; row < c.h; ++row, posY += stepY) {
    const FilteredRow *upper, *lower;
    filter.Rows(static_cast<int>(posY >> 16), upper, lower);
    const int fy = (posY >> 8) & 255;
    const __m256i fyLanes = _mm256_set1_epi16(static_cast<short>(fy));
    const __m256i nfyLanes = _mm256_set1_epi16(static_cast<short>(255 - fy));
    uint8_t* out = d.at(c.x, c.y + row);
    uint8_t* plane = dstPlane ? dstPlane->RowTable(c.y + row) + c.x : nullptr;
    for (int g = 0; g < filter.groups(); ++g) {
      const size_t lane = static_cast<size_t>(16 * g);
      const __m256i hidden = Load(&upper->hidden[lane]);
      const int hiddenMask = _mm256_movemask_epi8(hidden);
      if (hiddenMask == -1) continue;
      const __m256i value = _mm256_add_epi16(MulDiv255(Load(&lower->colour[lane]), fyLanes),
                                             MulDiv255(Load(&upper->colour[lane]), nfyLanes));
      const __m256i a = _mm256_add_epi16(MulDiv255(Load(&lower->alpha[lane]), fyLanes),
                                         MulDiv255(Load(&upper->alpha[lane]), nfyLanes));
      const int pixels = std::min(4, c.w - 4 * g);
      uint8_t* o = out + 16 * g;
      alignas(16) uint8_t staged[16];
      uint8_t* target = pixels == 4 ? o : staged;
      if (pixels < 4) std::memcpy(staged, o, static_cast<size_t>(pixels) * 4);
      const bool opaque = hiddenMask == 0 && _mm256_movemask_epi8(_mm256_cmpeq_epi16(a, k255)) == -1;
      if (opaque) {
        Store16Bytes(target, value);
      } else {
        const __m256i dst = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(target)));
        const __m256i blended = _mm256_sub_epi16(_mm256_add_epi16(MulDiv255(value, a), dst), MulDiv255(dst, a));
        Store16Bytes(target, _mm256_blendv_epi8(blended, dst, hidden));
      }
      if (pixels < 4) std::memcpy(o, staged, static_cast<size_t>(pixels) * 4);
      if (plane) {
        // The four pixels' alphas as bytes (0 where hidden), added to the plane with saturation.
        const __m256i shown = _mm256_andnot_si256(hidden, a);
        const __m256i bytes = _mm256_shuffle_epi8(_mm256_packus_epi16(shown, shown),
                                                  _mm256_setr_epi8(0, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                                   -1, -1, -1, 0, 4, -1, -1, -1, -1, -1, -1, -1, -1,
                                                                   -1, -1, -1, -1, -1, -1));
        const uint32_t add = static_cast<uint32_t>(_mm256_extract_epi16(bytes, 0) & 0xFFFF) |
                             static_cast<uint32_t>(_mm256_extract_epi16(bytes, 8) & 0xFFFF) << 16;
        uint32_t current = 0;
        if (pixels == 4) {
          std::memcpy(&current, plane + 4 * g, 4);
        } else {
          std::memcpy(&current, plane + 4 * g, static_cast<size_t>(pixels));
        }
        const uint32_t sum = static_cast<uint32_t>(
            _mm_cvtsi128_si32(_mm_adds_epu8(_mm_cvtsi32_si128(static_cast<int>(current)), _mm_cvtsi32_si128(static_cast<int>(add)))));
        if (pixels == 4) {
          std::memcpy(plane + 4 * g, &sum, 4);
        } else {
          std::memcpy(plane + 4 * g, &sum, static_cast<size_t>(pixels));
        }
      }
    }
  }
}

#else

// Without AVX2 the run-time choice never picks this form; it is the scalar one.
void ZoomRows8888Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                      const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowsBytes(4, d, dstPlane, s, srcPlane, c, stepX, stepY);
}

#endif
