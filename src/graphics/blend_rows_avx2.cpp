// AVX2 row kernels (this file alone is built with -mavx2 and is used only where the processor
// has AVX2). Results equal the scalar kernels byte for byte; row tails go to those.
#include "graphics/blend_rows.h"

#if defined(__x86_64__) && defined(__AVX2__)
#include <immintrin.h>

#include "graphics/blend_key24_sse2.h"

#include <cstring>

namespace {

// (a × s + (255 − a) × d + round) >> 8 per byte, with unsigned × signed byte multiply-adds:
// a·(s−128) + (255−a)·(d−128) fits a signed 16-bit lane, and 128·255 (+ round) puts it back.
template <int Round>
inline __m256i Blend255(__m256i s, __m256i d, __m256i a) {
  const __m256i k80 = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i bias = _mm256_set1_epi16(static_cast<short>(0x7F80 + Round));
  __m256i na = _mm256_xor_si256(a, _mm256_set1_epi8(-1));
  __m256i sx = _mm256_xor_si256(s, k80), dx = _mm256_xor_si256(d, k80);
  __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, na), _mm256_unpacklo_epi8(sx, dx));
  __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, na), _mm256_unpackhi_epi8(sx, dx));
  lo = _mm256_srli_epi16(_mm256_add_epi16(lo, bias), 8);
  hi = _mm256_srli_epi16(_mm256_add_epi16(hi, bias), 8);
  return _mm256_packus_epi16(lo, hi);
}

template <int Round>
inline __m128i Blend255x(__m128i s, __m128i d, __m128i a) {
  const __m128i k80 = _mm_set1_epi8(static_cast<char>(0x80));
  const __m128i bias = _mm_set1_epi16(static_cast<short>(0x7F80 + Round));
  __m128i na = _mm_xor_si128(a, _mm_set1_epi8(-1));
  __m128i sx = _mm_xor_si128(s, k80), dx = _mm_xor_si128(d, k80);
  __m128i lo = _mm_maddubs_epi16(_mm_unpacklo_epi8(a, na), _mm_unpacklo_epi8(sx, dx));
  __m128i hi = _mm_maddubs_epi16(_mm_unpackhi_epi8(a, na), _mm_unpackhi_epi8(sx, dx));
  lo = _mm_srli_epi16(_mm_add_epi16(lo, bias), 8);
  hi = _mm_srli_epi16(_mm_add_epi16(hi, bias), 8);
  return _mm_packus_epi16(lo, hi);
}

// The MMX group rule on a blended vector: groups of 8 alpha bytes all 0 keep d, all 255 take s.
inline __m256i Groups(__m256i r, __m256i s, __m256i d, __m256i a) {
  __m256i z = _mm256_cmpeq_epi64(a, _mm256_setzero_si256());
  __m256i f = _mm256_cmpeq_epi64(a, _mm256_set1_epi8(-1));
  return _mm256_blendv_epi8(_mm256_blendv_epi8(r, d, z), s, f);
}
inline __m128i Groupsx(__m128i r, __m128i s, __m128i d, __m128i a) {
  __m128i z = _mm_cmpeq_epi64(a, _mm_setzero_si128());
  __m128i f = _mm_cmpeq_epi64(a, _mm_set1_epi8(-1));
  return _mm_blendv_epi8(_mm_blendv_epi8(r, d, z), s, f);
}

inline __m256i L(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void S(uint8_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
inline __m128i Lx(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Sx(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline uint64_t L64(const uint8_t* p) { uint64_t v; std::memcpy(&v, p, 8); return v; }

// Alpha of 8 pixels repeated 4 times (one 64-bit broadcast, one shuffle per lane).
inline __m256i Expand4(const uint8_t* alpha) {
  __m256i a = _mm256_set1_epi64x(static_cast<long long>(L64(alpha)));
  const __m256i idx = _mm256_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,  //
                                       4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7);
  return _mm256_shuffle_epi8(a, idx);
}
// Alpha of 16 pixels repeated 3 times, as three 16-byte vectors.
inline void Expand3(__m128i a, __m128i& e0, __m128i& e1, __m128i& e2) {
  e0 = _mm_shuffle_epi8(a, _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5));
  e1 = _mm_shuffle_epi8(a, _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10));
  e2 = _mm_shuffle_epi8(a, _mm_setr_epi8(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15));
}

// Whole-block tests on raw alpha: 0 all transparent, 1 all opaque, 2 mixed.
inline int Kind16(__m128i a) {
  int z = _mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_setzero_si128()));
  if (z == 0xFFFF) return 0;
  int f = _mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_set1_epi8(-1)));
  return f == 0xFFFF ? 1 : 2;
}

void AlphaBytes4(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels) {
  int i = 0;
  for (; i + 8 <= pixels; i += 8) {
    uint64_t a8 = L64(alpha + i);
    uint8_t* d = dst + 4 * i;
    const uint8_t* s = src + 4 * i;
    if (a8 == 0) continue;
    if (a8 == ~0ull) {
      S(d, L(s));
      continue;
    }
    __m256i a = Expand4(alpha + i), sv = L(s), dv = L(d);
    S(d, Groups(Blend255<0>(sv, dv, a), sv, dv, a));
  }
  if (i < pixels) ScalarBlendKernels().alphaBytes4(dst + 4 * i, src + 4 * i, alpha + i, pixels - i);
}

void AlphaBytes3(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels) {
  int i = 0;
  for (; i + 16 <= pixels; i += 16) {
    __m128i a = Lx(alpha + i);
    uint8_t* d = dst + 3 * i;
    const uint8_t* s = src + 3 * i;
    int kind = Kind16(a);
    if (kind == 0) continue;
    if (kind == 1) {
      std::memcpy(d, s, 48);
      continue;
    }
    __m128i e[3];
    Expand3(a, e[0], e[1], e[2]);
    for (int k = 0; k < 3; ++k) {
      __m128i sv = Lx(s + 16 * k), dv = Lx(d + 16 * k);
      Sx(d + 16 * k, Groupsx(Blend255x<0>(sv, dv, e[k]), sv, dv, e[k]));
    }
  }
  if (i < pixels) ScalarBlendKernels().alphaBytes3(dst + 3 * i, src + 3 * i, alpha + i, pixels - i);
}

void DibAlpha(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels) {
  int i = 0;
  for (; i + 16 <= pixels; i += 16) {
    __m128i a = Lx(alpha + i);
    uint8_t* d = dst + 3 * i;
    const uint8_t* s = src + 3 * i;
    int kind = Kind16(a);  // the formula is exact at 0 and 255, so whole blocks may be skipped
    if (kind == 0) continue;
    if (kind == 1) {
      std::memcpy(d, s, 48);
      continue;
    }
    __m128i e[3];
    Expand3(a, e[0], e[1], e[2]);
    for (int k = 0; k < 3; ++k) Sx(d + 16 * k, Blend255x<255>(Lx(s + 16 * k), Lx(d + 16 * k), e[k]));
  }
  if (i < pixels) ScalarBlendKernels().dibAlpha(dst + 3 * i, src + 3 * i, alpha + i, pixels - i);
}

void LerpBytes4(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels) {
  int i = 0;
  for (; i + 8 <= pixels; i += 8) {
    S(out + 4 * i, Blend255<0>(L(second + 4 * i), L(first + 4 * i), Expand4(m + i)));
  }
  if (i < pixels) ScalarBlendKernels().lerpBytes4(out + 4 * i, first + 4 * i, second + 4 * i, m + i, pixels - i);
}

void LerpBytes3(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels) {
  int i = 0;
  for (; i + 16 <= pixels; i += 16) {
    __m128i e[3];
    Expand3(Lx(m + i), e[0], e[1], e[2]);
    for (int k = 0; k < 3; ++k) {
      int o = 3 * i + 16 * k;
      Sx(out + o, Blend255x<0>(Lx(second + o), Lx(first + o), e[k]));
    }
  }
  if (i < pixels) ScalarBlendKernels().lerpBytes3(out + 3 * i, first + 3 * i, second + 3 * i, m + i, pixels - i);
}

void CrossBytes(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int bytes) {
  __m256i a = _mm256_set1_epi8(static_cast<char>(g));
  int i = 0;
  for (; i + 32 <= bytes; i += 32) S(out + i, Blend255<0>(L(second + i), L(first + i), a));
  if (i < bytes) ScalarBlendKernels().crossBytes(out + i, first + i, second + i, g, bytes - i);
}

// 16-bit channels: (first × (256 − w) + second × w) >> 8, fields put back in place.
template <int RShift, int GShift, int GMask>
inline __m256i Lerp16v(__m256i f, __m256i s, __m256i w, __m256i nw) {
  const __m256i m5 = _mm256_set1_epi16(0x1F), mg = _mm256_set1_epi16(GMask);
  __m256i fr = _mm256_and_si256(_mm256_srli_epi16(f, RShift), m5), sr = _mm256_and_si256(_mm256_srli_epi16(s, RShift), m5);
  __m256i fg = _mm256_and_si256(_mm256_srli_epi16(f, GShift), mg), sg = _mm256_and_si256(_mm256_srli_epi16(s, GShift), mg);
  __m256i fb = _mm256_and_si256(f, m5), sb = _mm256_and_si256(s, m5);
  __m256i r = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(fr, nw), _mm256_mullo_epi16(sr, w)), 8);
  __m256i g = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(fg, nw), _mm256_mullo_epi16(sg, w)), 8);
  __m256i b = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(fb, nw), _mm256_mullo_epi16(sb, w)), 8);
  return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r, RShift), _mm256_slli_epi16(g, GShift)), b);
}

template <int RShift, int GShift, int GMask>
void Lerp16(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels) {
  // Weights 0 and 256 give first and second exactly, less the unused top bit of 555.
  const auto fields = _mm256_set1_epi16(static_cast<short>(RShift == 10 ? 0x7FFF : 0xFFFF));
  const __m256i k256 = _mm256_set1_epi16(256), one = _mm256_set1_epi16(1);
  int i = 0;
  for (; i + 16 <= pixels; i += 16) {
    __m128i a8 = Lx(m + i);
    int kind = Kind16(a8);  // w = 0 keeps first exactly, w = 256 gives second exactly
    if (kind == 0) {
      if (out != first || RShift == 10) S(out + 2 * i, _mm256_and_si256(L(first + 2 * i), fields));
      continue;
    }
    if (kind == 1) {
      S(out + 2 * i, _mm256_and_si256(L(second + 2 * i), fields));
      continue;
    }
    __m256i a = _mm256_cvtepu8_epi16(a8);
    __m256i w = _mm256_add_epi16(_mm256_add_epi16(a, one), _mm256_cmpeq_epi16(a, _mm256_setzero_si256()));
    __m256i nw = _mm256_sub_epi16(k256, w);
    S(out + 2 * i, Lerp16v<RShift, GShift, GMask>(L(first + 2 * i), L(second + 2 * i), w, nw));
  }
  if (i < pixels) {
    auto tail = RShift == 11 ? ScalarBlendKernels().lerp16_565 : ScalarBlendKernels().lerp16_555;
    tail(out + 2 * i, first + 2 * i, second + 2 * i, m + i, pixels - i);
  }
}

template <int RShift, int GShift, int GMask>
void Cross16(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int pixels) {
  const __m256i w = _mm256_set1_epi16(static_cast<short>(g)), nw = _mm256_set1_epi16(static_cast<short>(256 - g));
  int i = 0;
  for (; i + 16 <= pixels; i += 16) {
    S(out + 2 * i, Lerp16v<RShift, GShift, GMask>(L(first + 2 * i), L(second + 2 * i), w, nw));
  }
  if (i < pixels) {
    auto tail = RShift == 11 ? ScalarBlendKernels().cross16_565 : ScalarBlendKernels().cross16_555;
    tail(out + 2 * i, first + 2 * i, second + 2 * i, g, pixels - i);
  }
}

// Stores four vectors of a colour-key step at `dst`: a vector without key pixels as it is, one
// of key pixels only not at all, a mixed one blended with what the destination holds.
inline void StoreUnkeyed(uint8_t* dst, const __m256i (&s)[4], const __m256i (&isKey)[4], const int (&m)[4]) {
  for (int q = 0; q < 4; ++q) {
    uint8_t* d = dst + 32 * q;
    if (m[q] == 0) {
      S(d, s[q]);
    } else if (m[q] != -1) {
      S(d, _mm256_blendv_epi8(s[q], L(d), isKey[q]));
    }
  }
}

void Key16(uint8_t* dst, const uint8_t* src, uint16_t key, int pixels) {
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  int i = 0;
  // 64 pixels a step, as Key32 does.
  for (; i + 64 <= pixels; i += 64) {
    __m256i s[4], isKey[4];
    int m[4], all = -1;
    for (int q = 0; q < 4; ++q) {
      s[q] = L(src + 2 * (i + 16 * q));
      isKey[q] = _mm256_cmpeq_epi16(s[q], k);
      m[q] = _mm256_movemask_epi8(isKey[q]);
      all &= m[q];
    }
    if (all == -1) continue;
    StoreUnkeyed(dst + 2 * i, s, isKey, m);
  }
  for (; i + 16 <= pixels; i += 16) {
    __m256i s = L(src + 2 * i);
    __m256i isKey = _mm256_cmpeq_epi16(s, k);
    int m = _mm256_movemask_epi8(isKey);
    if (m == -1) continue;
    S(dst + 2 * i, m == 0 ? s : _mm256_blendv_epi8(s, L(dst + 2 * i), isKey));
  }
  if (i < pixels) ScalarBlendKernels().key16(dst + 2 * i, src + 2 * i, key, pixels - i);
}

void Key32(uint8_t* dst, const uint8_t* src, int pixels) {
  const __m256i low24 = _mm256_set1_epi32(0xFFFFFF), k = _mm256_set1_epi32(0x00FF00);
  int i = 0;
  // 32 pixels a step while the step holds no key pixel or nothing else (the inside and the
  // outside of a sprite), so the loads of a long run overlap; a mixed step goes pixel group by group.
  for (; i + 32 <= pixels; i += 32) {
    __m256i s[4], isKey[4];
    int m[4], all = -1;
    for (int q = 0; q < 4; ++q) {
      s[q] = L(src + 4 * (i + 8 * q));
      isKey[q] = _mm256_cmpeq_epi32(_mm256_and_si256(s[q], low24), k);
      m[q] = _mm256_movemask_epi8(isKey[q]);
      all &= m[q];
    }
    if (all == -1) continue;
    StoreUnkeyed(dst + 4 * i, s, isKey, m);
  }
  for (; i + 8 <= pixels; i += 8) {
    __m256i s = L(src + 4 * i);
    __m256i isKey = _mm256_cmpeq_epi32(_mm256_and_si256(s, low24), k);
    int m = _mm256_movemask_epi8(isKey);
    if (m == -1) continue;
    S(dst + 4 * i, m == 0 ? s : _mm256_blendv_epi8(s, L(dst + 4 * i), isKey));
  }
  if (i < pixels) ScalarBlendKernels().key32(dst + 4 * i, src + 4 * i, pixels - i);
}

// The 24-bit colour-key copy, 32 pixels (96 bytes) a step; see blend_key24_sse2.h.
inline __m256i KeyPattern24(int phase) {
  alignas(32) uint8_t b[32];
  for (int i = 0; i < 32; ++i) b[i] = (phase + i) % 3 == 1 ? 0xFF : 0x00;
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(b));
}

// 32 bits of a byte mask widened to 32 bytes of 0x00 / 0xFF.
inline __m256i WidenBits32(uint32_t bits) {
  const __m256i byteOf = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3,
                                          3, 3, 3, 3, 3, 3);
  const __m256i select = _mm256_set1_epi64x(static_cast<int64_t>(0x8040201008040201ull));
  const __m256i spread = _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(bits)), byteOf);
  return _mm256_cmpeq_epi8(_mm256_and_si256(spread, select), select);
}

// The green bytes (offset 3i + 1) of a 96-byte step, in its three 32-byte parts.
constexpr uint32_t GreenBits(int phase) {
  uint32_t bits = 0;
  for (int i = 0; i < 32; ++i) bits |= ((phase + i) % 3 == 1 ? 1u : 0u) << i;
  return bits;
}
constexpr uint32_t kGreen0 = GreenBits(0), kGreen1 = GreenBits(32), kGreen2 = GreenBits(64);

void Key24(uint8_t* dst, const uint8_t* src, int pixels) {
  const __m256i p0 = KeyPattern24(0), p1 = KeyPattern24(32), p2 = KeyPattern24(64);
  using Bits = unsigned __int128;
  const Bits firstBytes = (static_cast<Bits>(0x24924924u) << 64) | 0x9249249249249249ull;  // bit 3i, i < 32
  int i = 0;
  for (; i + 32 <= pixels; i += 32) {
    const uint8_t* sp = src + 3 * i;
    uint8_t* dp = dst + 3 * i;
    const __m256i v[3] = {L(sp), L(sp + 32), L(sp + 64)};
    const uint32_t e0 = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v[0], p0)));
    const uint32_t e1 = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v[1], p1)));
    const uint32_t e2 = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v[2], p2)));
    // The common steps first: every byte as the key's (all key pixels), or no green byte of 255
    // (no key pixel at all).
    if ((e0 & e1 & e2) == 0xFFFFFFFFu) continue;
    if (((e0 & kGreen0) | (e1 & kGreen1) | (e2 & kGreen2)) == 0) {
      S(dp, v[0]);
      S(dp + 32, v[1]);
      S(dp + 64, v[2]);
      continue;
    }
    const Bits eq = static_cast<Bits>(e0) | static_cast<Bits>(e1) << 32 | static_cast<Bits>(e2) << 64;
    const Bits keys = eq & (eq >> 1) & (eq >> 2) & firstBytes;
    if (keys == firstBytes) continue;
    if (keys == 0) {
      S(dp, v[0]);
      S(dp + 32, v[1]);
      S(dp + 64, v[2]);
      continue;
    }
    const Bits keep = keys | keys << 1 | keys << 2;
    for (int k = 0; k < 3; ++k) {
      const __m256i m = WidenBits32(static_cast<uint32_t>(keep >> (32 * k)));
      S(dp + 32 * k, _mm256_blendv_epi8(v[k], L(dp + 32 * k), m));
    }
  }
  if (i < pixels) key24::Key24(dst + 3 * i, src + 3 * i, pixels - i);
}

const BlendRowKernels kAvx2 = {
    Lerp16<10, 5, 0x1F>, Lerp16<11, 5, 0x3F>, Cross16<10, 5, 0x1F>, Cross16<11, 5, 0x3F>, AlphaBytes3, AlphaBytes4,
    LerpBytes3,          LerpBytes4,          CrossBytes,           DibAlpha,             Key16,       Key32,
    Key24,
};

}  // namespace

const BlendRowKernels& Avx2BlendKernels() { return kAvx2; }

#else

const BlendRowKernels& Avx2BlendKernels() { return ScalarBlendKernels(); }

#endif
