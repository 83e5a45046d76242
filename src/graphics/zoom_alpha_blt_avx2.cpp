// The AVX2 forms of ZoomAlphaBlt's 8888 and 3-byte (888 and DIB) kernels. The bilinear table formula is separable
// (across each source row, then down between two rows), so each source row is filtered across once for all destination
// columns and reused by every destination row that reads it. The pass down works out 16 pixels' alphas in one register,
// leaves a step whose alphas are all 0, writes a step whose alphas are all 255 without reading the destination, and
// blends the rest four pixels' bytes a register. Every product is floored as the tables floor it, so the results equal
// the table form byte for byte.
#include "graphics/zoom_alpha_walk.h"

#if defined(__x86_64__) && defined(__AVX2__)
#include "graphics/zoom_alpha_rows_avx2.h"

namespace {

// The colour lanes of a row in chunks of 16 bytes (4 pixels of 8888, 5 1/3 of 888): each lane's
// fraction, and where its left sample lies from the first sample of its half chunk. 8888 loads
// a chunk's eight samples as eight pixels from its first column when they lie that near; the
// 3-byte form loads 16 bytes per half chunk and shuffles them when each half's samples lie that
// near; other chunks read their samples one by one.
template <int kB>
struct ColourColumns {
  ZoomVector<int16_t> fx, nfx;
  ZoomVector<int32_t> permute;  // 8888: 8 per chunk, the four left samples then the four right ones
  ZoomVector<int8_t> shuffle;   // 3 bytes: 32 per chunk, each lane's byte from its half's start
  ZoomVector<int32_t> start;    // 3 bytes: 2 per chunk, each half's first byte in the row
  ZoomVector<int32_t> offset;   // each lane's left byte in the row
  ZoomVector<uint8_t> near;

  ColourColumns(const ZoomColumns& columns, size_t readable) {
    const size_t lanes = static_cast<size_t>(columns.count) * kB, chunks = lanes / 16;
    fx.resize(lanes);
    nfx.resize(lanes);
    offset.resize(lanes);
    for (size_t lane = 0; lane < lanes; ++lane) {
      fx[lane] = columns.fx[lane / kB];
      nfx[lane] = columns.nfx[lane / kB];
      offset[lane] = kB * columns.u[lane / kB] + static_cast<int32_t>(lane % kB);
    }
    near.resize(chunks);
    if constexpr (kB == 4) {
      permute.resize(chunks * 8);
      for (size_t g = 0; g < chunks; ++g) {
        const int32_t* u = &columns.u[4 * g];
        near[g] = u[3] + 1 - u[0] < 8;
        for (size_t i = 0; i < 4; ++i) {
          permute[8 * g + i] = u[i] - u[0];
          permute[8 * g + 4 + i] = u[i] + 1 - u[0];
        }
      }
    } else {
      shuffle.resize(chunks * 32);
      start.resize(chunks * 2);
      for (size_t g = 0; g < chunks; ++g) {
        bool isNear = true;
        for (size_t half = 0; half < 2; ++half) {
          const int32_t* lane = &offset[16 * g + 8 * half];
          const int32_t first = kB * columns.u[(16 * g + 8 * half) / kB];
          start[2 * g + half] = first;
          isNear = isNear && lane[7] - first < 16 && static_cast<size_t>(first + kB + 16) <= readable;
          for (size_t j = 0; j < 8; ++j) {
            shuffle[32 * g + 16 * half + 2 * j] = static_cast<int8_t>(std::min(lane[j] - first, 15));
            shuffle[32 * g + 16 * half + 2 * j + 1] = -1;
          }
        }
        near[g] = isNear;
      }
    }
  }
};

// The left and right samples of a 3-byte chunk's 16 lanes.
inline void LoadChunk3(const uint8_t* row, const ColourColumns<3>& cc, size_t g, __m256i& left, __m256i& right) {
  if (cc.near[g]) {
    const uint8_t* low = row + cc.start[2 * g];
    const uint8_t* high = row + cc.start[2 * g + 1];
    const __m256i shuffle = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&cc.shuffle[32 * g]));
    auto both = [](const uint8_t* hi, const uint8_t* lo) {
      return _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(hi), reinterpret_cast<const __m128i*>(lo));
    };
    left = _mm256_shuffle_epi8(both(high, low), shuffle);
    right = _mm256_shuffle_epi8(both(high + 3, low + 3), shuffle);
    return;
  }
  alignas(32) int16_t l[16], r[16];
  for (size_t j = 0; j < 16; ++j) {
    const uint8_t* p = row + cc.offset[16 * g + j];
    l[j] = p[0];
    r[j] = p[3];
  }
  left = ZoomLoad(l);
  right = ZoomLoad(r);
}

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
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                      _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8));
}

// Shuffles spreading the alpha bytes (16 in both halves) over chunk g's lanes: lane j of the
// chunk is a byte of pixel (16g + j) / kB.
template <int kB>
inline __m256i AlphaSpread(int g) {
  alignas(32) int8_t control[32];
  for (int j = 0; j < 16; ++j) {
    control[2 * j] = static_cast<int8_t>((16 * g + j) / kB);
    control[2 * j + 1] = -1;
  }
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(control));
}

template <int kB>
void ZoomRowsBytesAvx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                       const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  const ZoomColumns columns(c, stepX);
  const ColourColumns<kB> colourColumns(columns, 2 * static_cast<size_t>(s.pitch));
  const size_t count = static_cast<size_t>(columns.count);
  const ZoomPairs<1> alphaPairs(columns, 2 * static_cast<size_t>(srcPlane.Width()));
  __m256i spread[kB];
  for (int g = 0; g < kB; ++g) spread[g] = AlphaSpread<kB>(g);
  auto filter = [&](ZoomByteRow<kB>& r, int v) {
    const uint8_t* row = s.row(v);
    for (size_t g = 0; g < count * kB / 16; ++g) {
      __m256i left, right;
      if constexpr (kB == 4) {
        LoadPairs(row, &columns.u[4 * g], &colourColumns.permute[8 * g], colourColumns.near[g] != 0, left, right);
      } else {
        LoadChunk3(row, colourColumns, g, left, right);
      }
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
  const __m256i k255 = _mm256_set1_epi16(255);
  ZoomWalkRows<ZoomByteRow<kB>>(
      d, dstPlane, s, srcPlane, c, columns, stepY, filter,
      [&](const ZoomByteRow<kB>& upper, const ZoomByteRow<kB>& lower, int fyByte, uint8_t* out, uint8_t* plane) {
        ZoomRowWeights<ZoomAvx2>(fyByte, [&](auto down) {
          ZoomSteps<kB, 16>(c.w, out, plane, [&](int k, uint8_t* target, uint8_t* planeBytes) {
            const __m256i a = _mm256_andnot_si256(ZoomLoad(&upper.hidden[k]),
                                                  down(ZoomLoad(&upper.alpha[k]), ZoomLoad(&lower.alpha[k])));
            // Alpha 0 leaves the destination as it is: T[v][0] + C[d][0] = d.
            if (_mm256_testz_si256(a, a)) return;
            // The 16 pixels' bytes in kB chunks of 16 lanes, filtered down.
            auto value = [&](int g) {
              const size_t lane = kB * static_cast<size_t>(k) + 16 * static_cast<size_t>(g);
              return down(ZoomLoad(&upper.colour[lane]), ZoomLoad(&lower.colour[lane]));
            };
            __m256i result[kB];
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi16(a, k255)) == -1) {
              // Alpha 255 gives the filtered value itself: T[v][255] + C[d][255] = v.
              for (int g = 0; g < kB; ++g) result[g] = value(g);
            } else {
              const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, a), 0x88);
              for (int g = 0; g < kB; ++g) {
                const __m256i ag = _mm256_shuffle_epi8(bytes, spread[g]);
                const __m256i dst =
                    _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(target + 16 * g)));
                result[g] = _mm256_sub_epi16(_mm256_add_epi16(ZoomMulDiv255(value(g), ag), dst), ZoomMulDiv255(dst, ag));
              }
            }
            StoreEight(target, result[0], result[1]);
            if constexpr (kB == 4) {
              StoreEight(target + 32, result[2], result[3]);
            } else {
              const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(result[2], result[2]), 0x08);
              _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 32), _mm256_castsi256_si128(packed));
            }
            if (planeBytes) ZoomAddToPlane(planeBytes, a);
          });
        });
      });
}

}  // namespace

void ZoomRows8888Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                      const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowsBytesAvx2<4>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

void ZoomRows888Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowsBytesAvx2<3>(d, dstPlane, s, srcPlane, c, stepX, stepY);
}

#else

// Without AVX2 the run-time choice never picks these forms; they are the scalar ones.
void ZoomRows8888Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                      const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowsBytes(4, d, dstPlane, s, srcPlane, c, stepX, stepY);
}

void ZoomRows888Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  ZoomRowsBytes(3, d, dstPlane, s, srcPlane, c, stepX, stepY);
}

#endif
