// The AVX2 form of ZoomAlphaBlt's 8888 kernel. The bilinear table formula is separable (across
// each source row, then down between two rows), so each source row is filtered across once for
// all destination columns and reused by every destination row that reads it. The pass down
// works out 16 pixels' alphas in one register, leaves a step whose alphas are all 0, writes a
// step whose alphas are all 255 without reading the destination, and blends the rest four
// pixels a register. Every product is floored as the tables floor it, so the results equal the
// table form byte for byte.
#include "graphics/zoom_alpha_walk.h"

#if defined(__x86_64__) && defined(__AVX2__)
#include "graphics/zoom_alpha_rows_avx2.h"

namespace {

// One source row filtered across: left × (255 − fx) / 255 + right × fx / 255 per byte (each
// product floored) in four 16-bit lanes per column, the alpha likewise in one lane per column,
// and whether the left sample's alpha is 0 (a pixel whose upper-left sample is transparent is
// not drawn, which is the same as drawing it with alpha 0).
struct FilteredRow {
  int source = -1;
  std::vector<int16_t> colour, alpha, hidden;
  void Resize(size_t columns) {
    colour.resize(columns * 4);
    alpha.resize(columns);
    hidden.resize(columns);
  }
};

// Each group of four columns: its fractions in each pixel's four lanes, and where the group's
// eight samples lie in the eight pixels from its first source column (when they all do).
struct ColourColumns {
  std::vector<int16_t> fx, nfx;
  std::vector<int32_t> permute;  // 8 per group: the four left samples, then the four right ones
  std::vector<uint8_t> near;     // 1 when the group's samples lie within 8 pixels of its first

  explicit ColourColumns(const ZoomColumns& columns) {
    const size_t n = static_cast<size_t>(columns.count);
    fx.resize(n * 4);
    nfx.resize(n * 4);
    permute.resize(n * 2);
    near.resize(n / 4);
    for (size_t col = 0; col < n; ++col) {
      for (size_t i = 0; i < 4; ++i) {
        fx[4 * col + i] = columns.fx[col];
        nfx[4 * col + i] = columns.nfx[col];
      }
    }
    for (size_t g = 0; g < n / 4; ++g) {
      const int32_t* u = &columns.u[4 * g];
      near[g] = u[3] + 1 - u[0] < 8;
      for (size_t i = 0; i < 4; ++i) {
        permute[8 * g + i] = u[i] - u[0];
        permute[8 * g + 4 + i] = u[i] + 1 - u[0];
      }
    }
  }
};

// The left and right samples of four columns widened to 16-bit lanes.
inline void LoadPairs(const uint8_t* row, const int32_t* u, const int32_t* permute, bool near, __m256i& left,
                      __m256i& right) {
  __m128i l, r;
  if (near) {
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 4 * static_cast<ptrdiff_t>(u[0])));
    const __m256i both =
        _mm256_permutevar8x32_epi32(pixels, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(permute)));
    l = _mm256_castsi256_si128(both);
    r = _mm256_extracti128_si256(both, 1);
  } else {
    auto pair = [&](int k) {
      return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * static_cast<ptrdiff_t>(u[k])));
    };
    // [L0 R0 L1 R1] → [L0 L1 R0 R1]
    const __m128i p01 = _mm_shuffle_epi32(_mm_unpacklo_epi64(pair(0), pair(1)), 0xD8);
    const __m128i p23 = _mm_shuffle_epi32(_mm_unpacklo_epi64(pair(2), pair(3)), 0xD8);
    l = _mm_unpacklo_epi64(p01, p23);
    r = _mm_unpackhi_epi64(p01, p23);
  }
  left = _mm256_cvtepu8_epi16(l);
  right = _mm256_cvtepu8_epi16(r);
}

// Two registers of four pixels each (16-bit lanes) stored as eight pixels.
inline void StoreEight(uint8_t* out, __m256i first, __m256i second) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8));
}

// Shuffles spreading pixel 4g..4g+3's alpha byte (of 16 bytes in both halves) over its four lanes.
inline __m256i AlphaSpread(int g) {
  const char b = static_cast<char>(4 * g), z = -1;
  return _mm256_setr_epi8(b, z, b, z, b, z, b, z, b + 1, z, b + 1, z, b + 1, z, b + 1, z,  //
                          b + 2, z, b + 2, z, b + 2, z, b + 2, z, b + 3, z, b + 3, z, b + 3, z, b + 3, z);
}

}  // namespace

void ZoomRows8888Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                      const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  const ZoomColumns columns(c, stepX);
  const ColourColumns colourColumns(columns);
  const size_t count = static_cast<size_t>(columns.count);
  const ZoomPairs<1> alphaPairs(columns, 2 * static_cast<size_t>(srcPlane.Width()));
  auto filter = [&](FilteredRow& r, int v) {
    const uint8_t* row = s.row(v);
    for (size_t g = 0; g < count / 4; ++g) {
      __m256i left, right;
      LoadPairs(row, &columns.u[4 * g], &colourColumns.permute[8 * g], colourColumns.near[g] != 0, left, right);
      const __m256i fx = ZoomLoad(&colourColumns.fx[16 * g]), nfx = ZoomLoad(&colourColumns.nfx[16 * g]);
      ZoomStore(&r.colour[16 * g], _mm256_add_epi16(ZoomMulDiv255(right, fx), ZoomMulDiv255(left, nfx)));
    }
    const uint8_t* alpha = srcPlane.Buffer() + static_cast<ptrdiff_t>(v) * srcPlane.Width();
    for (size_t k = 0; k < count; k += 16) {
      __m256i left, right;
      alphaPairs.Load(alpha, k, left, right);
      const __m256i fx = ZoomLoad(&columns.fx[k]), nfx = ZoomLoad(&columns.nfx[k]);
      ZoomStore(&r.alpha[k], _mm256_add_epi16(ZoomMulDiv255(right, fx), ZoomMulDiv255(left, nfx)));
      ZoomStore(&r.hidden[k], _mm256_cmpeq_epi16(left, _mm256_setzero_si256()));
    }
  };
  ZoomRowPair<FilteredRow> rows(count);
  const __m256i k255 = _mm256_set1_epi16(255);
  uint32_t posY = static_cast<uint32_t>(c.offY) * stepY;
  for (int row = 0; row < c.h; ++row, posY += stepY) {
    const FilteredRow *upper, *lower;
    rows.Rows(static_cast<int>(posY >> 16), filter, upper, lower);
    const int next = static_cast<int>((posY + stepY) >> 16) + 1;
    if (row + 1 < c.h && next > static_cast<int>(posY >> 16) + 1) {
      const uint8_t* nextRow = s.row(next);
      ZoomPrefetch(nextRow + 4 * columns.u[0], nextRow + 4 * columns.u[count - 1] + 8);
      const uint8_t* nextAlpha = srcPlane.Buffer() + static_cast<ptrdiff_t>(next) * srcPlane.Width();
      ZoomPrefetch(nextAlpha + columns.u[0], nextAlpha + columns.u[count - 1] + 2);
    }
    const int fyValue = (posY >> 8) & 255;
    const __m256i fy = _mm256_set1_epi16(static_cast<short>(fyValue)), nfy = _mm256_set1_epi16(static_cast<short>(255 - fyValue));
    uint8_t* out = d.at(c.x, c.y + row);
    uint8_t* plane = dstPlane ? dstPlane->RowTable(c.y + row) + c.x : nullptr;
    for (size_t k = 0; k < static_cast<size_t>(c.w); k += 16) {
      const __m256i a = _mm256_andnot_si256(
          ZoomLoad(&upper->hidden[k]),
          _mm256_add_epi16(ZoomMulDiv255(ZoomLoad(&lower->alpha[k]), fy), ZoomMulDiv255(ZoomLoad(&upper->alpha[k]), nfy)));
      // Alpha 0 leaves the destination as it is: T[v][0] + C[d][0] = d.
      if (_mm256_testz_si256(a, a)) continue;
      const int pixels = std::min(16, c.w - static_cast<int>(k));
      auto value = [&](int g) {
        const size_t lane = 4 * k + 16 * static_cast<size_t>(g);
        return _mm256_add_epi16(ZoomMulDiv255(ZoomLoad(&lower->colour[lane]), fy),
                                ZoomMulDiv255(ZoomLoad(&upper->colour[lane]), nfy));
      };
      {
        ZoomSpan<4> span(out + 4 * k, pixels);
        uint8_t* target = span.data();
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi16(a, k255)) == -1) {
          // Alpha 255 gives the filtered value itself: T[v][255] + C[d][255] = v.
          StoreEight(target, value(0), value(1));
          StoreEight(target + 32, value(2), value(3));
        } else {
          const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, a), 0x88);
          __m256i blended[2];
          for (int g = 0; g < 4; ++g) {
            const __m256i ag = _mm256_shuffle_epi8(bytes, AlphaSpread(g));
            const __m256i dst = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(target + 16 * g)));
            blended[g & 1] = _mm256_sub_epi16(_mm256_add_epi16(ZoomMulDiv255(value(g), ag), dst), ZoomMulDiv255(dst, ag));
            if (g & 1) StoreEight(target + 16 * (g - 1), blended[0], blended[1]);
          }
        }
      }
      if (plane) ZoomAddToPlane(plane + k, pixels, a);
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
