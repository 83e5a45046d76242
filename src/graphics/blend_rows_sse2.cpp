// SSE2 row kernels for processors without AVX2. Results equal the scalar kernels byte for
// byte; row tails go to those.
#include "graphics/blend_rows.h"

#if defined(__x86_64__) || defined(__SSE2__)
#include <emmintrin.h>

#include "graphics/blend_key24_sse2.h"

#include <cstring>

namespace {

// Unaligned load and store, because row pointers advance by whole pixels and carry no alignment
// promise. Only the local e buffers are read with the aligned load.
inline __m128i Lx(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Sx(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// (a × s + (255 − a) × d + round) >> 8 per byte in 16-bit lanes.
template <int Round>
inline __m128i Blend255(__m128i s, __m128i d, __m128i a) {
  // The largest sum is 255 × 255 + 255 = 65280, so the low half of each product is the whole
  // product and nothing wraps in an unsigned 16-bit lane. For s = 200, d = 100, a = 128 the sum is
  // 25600 + 12700 = 38300, which gives 149 with Round 0 and 150 with Round 255.
  const __m128i z = _mm_setzero_si128(), k255 = _mm_set1_epi16(255), r = _mm_set1_epi16(Round);
  __m128i alo = _mm_unpacklo_epi8(a, z), ahi = _mm_unpackhi_epi8(a, z);
  __m128i lo = _mm_add_epi16(_mm_mullo_epi16(alo, _mm_unpacklo_epi8(s, z)),
                             _mm_mullo_epi16(_mm_sub_epi16(k255, alo), _mm_unpacklo_epi8(d, z)));
  __m128i hi = _mm_add_epi16(_mm_mullo_epi16(ahi, _mm_unpackhi_epi8(s, z)),
                             _mm_mullo_epi16(_mm_sub_epi16(k255, ahi), _mm_unpackhi_epi8(d, z)));
  lo = _mm_srli_epi16(_mm_add_epi16(lo, r), 8);
  hi = _mm_srli_epi16(_mm_add_epi16(hi, r), 8);
  // Each lane is at most 255 here, so the saturating pack changes no value; it only restores the
  // byte order that the low and high unpacks split.
  return _mm_packus_epi16(lo, hi);
}

// All-ones in each 64-bit lane whose 8 bytes all equal v.
inline __m128i GroupEq(__m128i a, __m128i v) {
  // SSE2 has no 64-bit equality compare, so the two 32-bit halves are compared and each result is
  // combined with its neighbour's, swapped in by 0xB1.
  __m128i e = _mm_cmpeq_epi32(a, v);
  return _mm_and_si128(e, _mm_shuffle_epi32(e, 0xB1));
}
inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}
inline __m128i Groups(__m128i r, __m128i s, __m128i d, __m128i a) {
  // Blend255<0> falls one short at full alpha (s = 200 gives 51000 >> 8 = 199), so groups of 8
  // bytes with uniform alpha 0 or 255 take d or s exactly. A 255 inside a mixed group keeps the
  // blended value, so the result depends on where groups start: keep them at multiples of 8 bytes
  // from the row start.
  r = Select(GroupEq(a, _mm_setzero_si128()), d, r);
  return Select(GroupEq(a, _mm_set1_epi8(-1)), s, r);
}

inline int Kind16(__m128i a) {
  // Gives 0 when all 16 alphas are 0, 1 when all are 255, and 2 for a mixture that has to be
  // blended.
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_setzero_si128())) == 0xFFFF) return 0;
  return _mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_set1_epi8(-1))) == 0xFFFF ? 1 : 2;
}

// Alpha of 4 pixels repeated 4 times.
inline __m128i Expand4(const uint8_t* alpha) {
  uint32_t v;
  std::memcpy(&v, alpha, 4);
  __m128i a = _mm_cvtsi32_si128(static_cast<int>(v));
  // Doubling twice turns a0 a1 a2 a3 into a0 a0 a1 a1 and so on, then into four copies of each, so
  // the fourth byte of a pixel is blended with the same alpha as its colours.
  a = _mm_unpacklo_epi8(a, a);
  return _mm_unpacklo_epi16(a, a);
}
// Alpha of 16 pixels repeated 3 times into 48 bytes.
inline void Expand3(const uint8_t* alpha, uint8_t* out) {
  for (int p = 0; p < 16; ++p) out[3 * p] = out[3 * p + 1] = out[3 * p + 2] = alpha[p];
}

void AlphaBytes4(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels) {
  int i = 0;
  for (; i + 4 <= pixels; i += 4) {
    uint32_t a4;
    std::memcpy(&a4, alpha + i, 4);
    // Four clear pixels leave the destination unwritten and four opaque ones are copied. Both
    // match what Groups would return, so these are shortcuts and not separate rules.
    if (a4 == 0) continue;
    if (a4 == 0xFFFFFFFFu) {
      Sx(dst + 4 * i, Lx(src + 4 * i));
      continue;
    }
    __m128i a = Expand4(alpha + i), s = Lx(src + 4 * i), d = Lx(dst + 4 * i);
    Sx(dst + 4 * i, Groups(Blend255<0>(s, d, a), s, d, a));
  }
  if (i < pixels) ScalarBlendKernels().alphaBytes4(dst + 4 * i, src + 4 * i, alpha + i, pixels - i);
}

// Round 0 needs Groups to make the end values exact. Round 255 does not: alpha 0 gives (255 × d +
// 255) >> 8 = d, and alpha 255 gives s in the same way.
template <int Round, bool kGroups>
void Bytes3(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels) {
  int i = 0;
  alignas(16) uint8_t e[48];
  // Sixteen 3-byte pixels fill exactly three vectors. The tail therefore starts at a multiple of
  // 48 bytes, which is also a boundary of the 8-byte alpha groups.
  for (; i + 16 <= pixels; i += 16) {
    int kind = Kind16(Lx(alpha + i));
    uint8_t* d = dst + 3 * i;
    const uint8_t* s = src + 3 * i;
    if (kind == 0) continue;
    if (kind == 1) {
      std::memcpy(d, s, 48);
      continue;
    }
    Expand3(alpha + i, e);
    for (int k = 0; k < 3; ++k) {
      // Vector edges cut through pixels: bytes 15, 16 and 17 all belong to pixel 5, which is why
      // alpha is expanded for the whole 48 bytes first. The aligned load relies on the alignas(16)
      // of e.
      __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(e + 16 * k));
      __m128i sv = Lx(s + 16 * k), dv = Lx(d + 16 * k);
      __m128i r = Blend255<Round>(sv, dv, a);
      Sx(d + 16 * k, kGroups ? Groups(r, sv, dv, a) : r);
    }
  }
  if (i < pixels) {
    auto tail = kGroups ? ScalarBlendKernels().alphaBytes3 : ScalarBlendKernels().dibAlpha;
    tail(dst + 3 * i, src + 3 * i, alpha + i, pixels - i);
  }
}

void LerpBytes4(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels) {
  int i = 0;
  // The mask is the weight of second, and first gets 255 − m. Groups is not applied, so a mask of
  // 255 turns a second byte of 200 into 199.
  for (; i + 4 <= pixels; i += 4) Sx(out + 4 * i, Blend255<0>(Lx(second + 4 * i), Lx(first + 4 * i), Expand4(m + i)));
  if (i < pixels) ScalarBlendKernels().lerpBytes4(out + 4 * i, first + 4 * i, second + 4 * i, m + i, pixels - i);
}

void LerpBytes3(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels) {
  int i = 0;
  alignas(16) uint8_t e[48];
  for (; i + 16 <= pixels; i += 16) {
    Expand3(m + i, e);
    for (int k = 0; k < 3; ++k) {
      int o = 3 * i + 16 * k;
      __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(e + 16 * k));
      Sx(out + o, Blend255<0>(Lx(second + o), Lx(first + o), a));
    }
  }
  if (i < pixels) ScalarBlendKernels().lerpBytes3(out + 3 * i, first + 3 * i, second + 3 * i, m + i, pixels - i);
}

void CrossBytes(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int bytes) {
  // One weight serves every byte, so the pixel size does not matter here. Only the low 8 bits of g
  // survive the cast, so the range is 0 to 255; Cross16 weighs out of 256 instead.
  __m128i a = _mm_set1_epi8(static_cast<char>(g));
  int i = 0;
  for (; i + 16 <= bytes; i += 16) Sx(out + i, Blend255<0>(Lx(second + i), Lx(first + i), a));
  if (i < bytes) ScalarBlendKernels().crossBytes(out + i, first + i, second + i, g, bytes - i);
}

template <int RShift, int GShift, int GMask>
inline __m128i Lerp16v(__m128i f, __m128i s, __m128i w, __m128i nw) {
  // Fields are isolated before multiplying so that no product runs into a neighbour. The weights
  // must add up to 256; the largest sum is then 63 × 256 = 16128, well inside a lane. Red 10 and
  // 31 with w = 65 give (10 × 191 + 31 × 65) >> 8 = 15.
  const __m128i m5 = _mm_set1_epi16(0x1F), mg = _mm_set1_epi16(GMask);
  __m128i fr = _mm_and_si128(_mm_srli_epi16(f, RShift), m5), sr = _mm_and_si128(_mm_srli_epi16(s, RShift), m5);
  __m128i fg = _mm_and_si128(_mm_srli_epi16(f, GShift), mg), sg = _mm_and_si128(_mm_srli_epi16(s, GShift), mg);
  __m128i fb = _mm_and_si128(f, m5), sb = _mm_and_si128(s, m5);
  __m128i r = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(fr, nw), _mm_mullo_epi16(sr, w)), 8);
  __m128i g = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(fg, nw), _mm_mullo_epi16(sg, w)), 8);
  __m128i b = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(fb, nw), _mm_mullo_epi16(sb, w)), 8);
  return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, RShift), _mm_slli_epi16(g, GShift)), b);
}

template <int RShift, int GShift, int GMask>
void Lerp16(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels) {
  // Weights 0 and 256 give first and second exactly, less the unused top bit of 555.
  const auto fields = _mm_set1_epi16(static_cast<short>(RShift == 10 ? 0x7FFF : 0xFFFF));
  const __m128i k256 = _mm_set1_epi16(256), one = _mm_set1_epi16(1), z = _mm_setzero_si128();
  int i = 0;
  for (; i + 8 <= pixels; i += 8) {
    uint64_t m8;
    std::memcpy(&m8, m + i, 8);
    if (m8 == 0) {
      // An in-place 565 row is already right and needs no store. A 555 row is still written,
      // because the mask clears its top bit.
      if (out != first || RShift == 10) Sx(out + 2 * i, _mm_and_si128(Lx(first + 2 * i), fields));
      continue;
    }
    if (m8 == ~0ull) {
      Sx(out + 2 * i, _mm_and_si128(Lx(second + 2 * i), fields));
      continue;
    }
    __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(m + i)), z);
    // The compare yields −1 where alpha is 0, which cancels the added one: 0 stays 0, 128 becomes
    // 129 and 255 becomes 256, so both ends are exact.
    __m128i w = _mm_add_epi16(_mm_add_epi16(a, one), _mm_cmpeq_epi16(a, z));
    Sx(out + 2 * i, Lerp16v<RShift, GShift, GMask>(Lx(first + 2 * i), Lx(second + 2 * i), w, _mm_sub_epi16(k256, w)));
  }
  if (i < pixels) {
    auto tail = RShift == 11 ? ScalarBlendKernels().lerp16_565 : ScalarBlendKernels().lerp16_555;
    tail(out + 2 * i, first + 2 * i, second + 2 * i, m + i, pixels - i);
  }
}

template <int RShift, int GShift, int GMask>
void Cross16(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int pixels) {
  // The weight g counts in 256ths: 0 gives first and 256 gives second, apart from the top bit of
  // 555, which Lerp16v drops.
  const __m128i w = _mm_set1_epi16(static_cast<short>(g)), nw = _mm_set1_epi16(static_cast<short>(256 - g));
  int i = 0;
  for (; i + 8 <= pixels; i += 8) Sx(out + 2 * i, Lerp16v<RShift, GShift, GMask>(Lx(first + 2 * i), Lx(second + 2 * i), w, nw));
  if (i < pixels) {
    auto tail = RShift == 11 ? ScalarBlendKernels().cross16_565 : ScalarBlendKernels().cross16_555;
    tail(out + 2 * i, first + 2 * i, second + 2 * i, g, pixels - i);
  }
}

void Key16(uint8_t* dst, const uint8_t* src, uint16_t key, int pixels) {
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  int i = 0;
  for (; i + 8 <= pixels; i += 8) {
    __m128i s = Lx(src + 2 * i);
    // All 16 bits are compared, so a 555 pixel that differs from the key only in its top bit is
    // drawn. Key pixels keep the destination, which is read only when a block holds both kinds.
    __m128i isKey = _mm_cmpeq_epi16(s, k);
    int m = _mm_movemask_epi8(isKey);
    if (m == 0xFFFF) continue;
    Sx(dst + 2 * i, m == 0 ? s : Select(isKey, Lx(dst + 2 * i), s));
  }
  if (i < pixels) ScalarBlendKernels().key16(dst + 2 * i, src + 2 * i, key, pixels - i);
}

void Key32(uint8_t* dst, const uint8_t* src, int pixels) {
  const __m128i low24 = _mm_set1_epi32(0xFFFFFF), k = _mm_set1_epi32(0x00FF00);
  int i = 0;
  for (; i + 4 <= pixels; i += 4) {
    __m128i s = Lx(src + 4 * i);
    // The key is fixed at full green with the fourth byte ignored, so 0xFF00FF00 counts as key.
    // Pixels that are not key are copied with all four bytes.
    __m128i isKey = _mm_cmpeq_epi32(_mm_and_si128(s, low24), k);
    int m = _mm_movemask_epi8(isKey);
    if (m == 0xFFFF) continue;
    Sx(dst + 4 * i, m == 0 ? s : Select(isKey, Lx(dst + 4 * i), s));
  }
  if (i < pixels) ScalarBlendKernels().key32(dst + 4 * i, src + 4 * i, pixels - i);
}

// The entries are matched to the fields of BlendRowKernels by position. Several share one
// signature, so a swapped pair would still compile and draw wrongly.
const BlendRowKernels kSse2 = {
    Lerp16<10, 5, 0x1F>, Lerp16<11, 5, 0x3F>, Cross16<10, 5, 0x1F>, Cross16<11, 5, 0x3F>, Bytes3<0, true>, AlphaBytes4,
    LerpBytes3,          LerpBytes4,          CrossBytes,           Bytes3<255, false>, Key16,           Key32,
    key24::Key24,
};

}  // namespace

const BlendRowKernels& Sse2BlendKernels() { return kSse2; }

#else

// Without SSE2 the same function hands out the scalar table, so callers need no condition of their
// own.
const BlendRowKernels& Sse2BlendKernels() { return ScalarBlendKernels(); }

#endif
