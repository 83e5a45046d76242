// The 24-bit colour-key copy in SSE2, shared by the SSE2 and AVX2 kernel tables: 16 pixels
// (48 bytes) a step; a step with no key pixel is stored whole, one of key pixels only skipped,
// and a mixed one keeps the destination's bytes under the key pixels.
#pragma once
#include <emmintrin.h>

#include <cstdint>

#include "graphics/blend_rows.h"

namespace key24 {

// Bytes 0, 255, 0 repeated from byte offset `phase` (0, 16 or 32) of a 48-byte step.
inline __m128i KeyPattern(int phase) {
  alignas(16) uint8_t b[16];
  for (int i = 0; i < 16; ++i) b[i] = (phase + i) % 3 == 1 ? 0xFF : 0x00;
  return _mm_load_si128(reinterpret_cast<const __m128i*>(b));
}

// 16 bits of a byte mask widened to 16 bytes of 0x00 / 0xFF.
inline __m128i WidenBits(uint32_t bits) {
  const __m128i select = _mm_set_epi8(-128, 64, 32, 16, 8, 4, 2, 1, -128, 64, 32, 16, 8, 4, 2, 1);
  const __m128i lo = _mm_set1_epi8(static_cast<char>(bits & 0xFF));
  const __m128i hi = _mm_set1_epi8(static_cast<char>(bits >> 8));
  const __m128i spread = _mm_unpacklo_epi64(lo, hi);
  return _mm_cmpeq_epi8(_mm_and_si128(spread, select), select);
}

inline void Key24(uint8_t* dst, const uint8_t* src, int pixels) {
  const __m128i p0 = KeyPattern(0), p1 = KeyPattern(16), p2 = KeyPattern(32);
  constexpr uint64_t kFirstBytes = 0x249249249249ull;  // bit 3i: the first byte of pixel i
  int i = 0;
  for (; i + 16 <= pixels; i += 16) {
    const uint8_t* s = src + 3 * i;
    uint8_t* d = dst + 3 * i;
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
    const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32));
    const uint64_t eq = static_cast<uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v0, p0))) |
                        static_cast<uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v1, p1))) << 16 |
                        static_cast<uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v2, p2))) << 32;
    const uint64_t keys = eq & (eq >> 1) & (eq >> 2) & kFirstBytes;
    if (keys == kFirstBytes) continue;
    __m128i* out = reinterpret_cast<__m128i*>(d);
    if (keys == 0) {
      _mm_storeu_si128(out, v0);
      _mm_storeu_si128(out + 1, v1);
      _mm_storeu_si128(out + 2, v2);
      continue;
    }
    const uint64_t keep = keys | keys << 1 | keys << 2;  // every byte of a key pixel
    const __m128i vs[3] = {v0, v1, v2};
    for (int k = 0; k < 3; ++k) {
      const __m128i m = WidenBits(static_cast<uint32_t>(keep >> (16 * k)) & 0xFFFF);
      const __m128i old = _mm_loadu_si128(out + k);
      _mm_storeu_si128(out + k, _mm_or_si128(_mm_and_si128(m, old), _mm_andnot_si128(m, vs[k])));
    }
  }
  if (i < pixels) ScalarBlendKernels().key24(dst + 3 * i, src + 3 * i, pixels - i);
}

}  // namespace key24
