// The scalar row kernels: the reference every vector form is tested against, and the table forms.
#include <cstring>

#include "graphics/blend_rows.h"
#include "graphics/blend_tables.h"
#include "graphics/cpu_features.h"
#include "graphics/pixel_format.h"

namespace {

// Blends or colour-key copies rows one pixel or byte at a time; kScalar gathers these kernels and
// ActiveBlendKernels chooses between that table and the vector ones. In the 24/32-bit blends,
// whole 8-byte groups counted from the row start use shift arithmetic and the remaining bytes use
// lookup tables, so a byte's result can depend on its position. A caller handing over the tail of
// a row must therefore split at a multiple of 8 bytes. The Table...Row functions use the lookup
// tables for the whole row.
template <typename T>
inline uint32_t Lerp16Pixel(uint32_t d, uint32_t s, uint32_t w) {
  uint32_t nw = 256 - w;
  uint32_t r = ((((d & T::kRedMask) >> T::kRedShift) * nw + ((s & T::kRedMask) >> T::kRedShift) * w) >> 8) << T::kRedShift;
  uint32_t g = ((((d & T::kGreenMask) >> T::kGreenShift) * nw + ((s & T::kGreenMask) >> T::kGreenShift) * w) >> 8)
               << T::kGreenShift;
  uint32_t b = (((d & T::kBlueMask) * nw + (s & T::kBlueMask) * w) >> 8);
  return r | g | b;
}

template <typename T>
void Lerp16(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels) {
  for (int i = 0; i < pixels; ++i) {
    // Skipping 1 lets mask 255 become weight 256, which yields second exactly, while 0 still
    // yields first. Mask 128 gives 129, so a channel going from 0 to 31 becomes 3999 >> 8 = 15.
    uint32_t w = m[i] ? m[i] + 1u : 0u;
    T::Store(out + 2 * i, Lerp16Pixel<T>(T::Load(first + 2 * i), T::Load(second + 2 * i), w));
  }
}

template <typename T>
void Cross16(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int pixels) {
  for (int i = 0; i < pixels; ++i) {
    // g is used as it is, without the mask's + 1: at 255 a channel going from 0 to 31 stops at 30,
    // and only 256 gives second exactly. It must stay within 0 to 256, because 256 - w is
    // unsigned.
    T::Store(out + 2 * i, Lerp16Pixel<T>(T::Load(first + 2 * i), T::Load(second + 2 * i), static_cast<uint32_t>(g)));
  }
}

// The weights sum to 255 but the shift divides by 256, so even equal inputs lose a little: s = d =
// 200 gives 51000 >> 8 = 199.
inline uint8_t Mmx255(uint32_t a, uint32_t s, uint32_t d) { return static_cast<uint8_t>((a * s + (255 - a) * d) >> 8); }
inline uint8_t Table(uint32_t a, uint32_t s, uint32_t d) {
  return static_cast<uint8_t>(MulTable[s][a] + ComplementTable[d][a]);
}

template <int Bpp>
void AlphaBytes(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels) {
  int bytes = pixels * Bpp;
  int whole = bytes & ~7;
  for (int g = 0; g < whole; g += 8) {
    uint8_t a[8];
    bool all0 = true, all255 = true;
    for (int k = 0; k < 8; ++k) {
      // With 3 bytes per pixel a group cuts across pixels: the first one takes the alphas of
      // pixels 0, 0, 0, 1, 1, 1, 2, 2.
      a[k] = alpha[(g + k) / Bpp];
      all0 = all0 && a[k] == 0;
      all255 = all255 && a[k] == 255;
    }
    // Without the two shortcuts, a destination byte of 255 under zero alpha would fall to 254. In
    // a mixed group that still happens to the bytes whose alpha is 0.
    if (all0) continue;
    if (all255) {
      std::memcpy(dst + g, src + g, 8);
      continue;
    }
    for (int k = 0; k < 8; ++k) dst[g + k] = Mmx255(a[k], src[g + k], dst[g + k]);
  }
  // Three 24-bit pixels make 9 bytes, so only the last byte of the third pixel comes here.
  for (int i = whole; i < bytes; ++i) dst[i] = Table(alpha[i / Bpp], src[i], dst[i]);
}

template <int Bpp>
void LerpBytes(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels) {
  int bytes = pixels * Bpp;
  int whole = bytes & ~7;
  for (int i = 0; i < whole; ++i) out[i] = Mmx255(m[i / Bpp], second[i], first[i]);
  for (int i = whole; i < bytes; ++i) out[i] = Table(m[i / Bpp], second[i], first[i]);
}

void CrossBytes(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int bytes) {
  int whole = bytes & ~7;
  // Unlike the 16-bit fade, g may not exceed 255 here, since 255 - a is unsigned.
  uint32_t a = static_cast<uint32_t>(g);
  for (int i = 0; i < whole; ++i) out[i] = Mmx255(a, second[i], first[i]);
  for (int i = whole; i < bytes; ++i) out[i] = Table(a, second[i], first[i]);
}

void DibAlpha(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels) {
  for (int i = 0; i < pixels; ++i) {
    uint32_t a = alpha[i];
    for (int k = 0; k < 3; ++k) {
      uint32_t s = src[3 * i + k], d = dst[3 * i + k];
      // Adding 255 makes both ends exact: a = 255 with s = 200 gives 51255 >> 8 = 200, and a = 0
      // keeps d.
      dst[3 * i + k] = static_cast<uint8_t>((a * s + (255 - a) * d + 255) >> 8);
    }
  }
}

void Key16(uint8_t* dst, const uint8_t* src, uint16_t key, int pixels) {
  for (int i = 0; i < pixels; ++i) {
    uint16_t v;
    std::memcpy(&v, src + 2 * i, 2);
    if (v != key) std::memcpy(dst + 2 * i, &v, 2);
  }
}

void Key32(uint8_t* dst, const uint8_t* src, int pixels) {
  for (int i = 0; i < pixels; ++i) {
    uint32_t v;
    std::memcpy(&v, src + 4 * i, 4);
    // The top byte plays no part in the key test but is copied along with the pixel.
    if ((v & 0xFFFFFF) != 0x00FF00) std::memcpy(dst + 4 * i, &v, 4);
  }
}

void Key24(uint8_t* dst, const uint8_t* src, int pixels) {
  for (int i = 0; i < pixels; ++i, dst += 3, src += 3) {
    if (src[0] != 0 || src[1] != 255 || src[2] != 0) std::memcpy(dst, src, 3);
  }
}

// Entries are matched to the struct by position. Several neighbours share a signature, so swapping
// the 555 and 565 forms would still compile.
const BlendRowKernels kScalar = {
    Lerp16<Format555>, Lerp16<Format565>, Cross16<Format555>, Cross16<Format565>, AlphaBytes<3>, AlphaBytes<4>,
    LerpBytes<3>,      LerpBytes<4>,      CrossBytes,         DibAlpha,           Key16,         Key32,
    Key24,
};

}  // namespace

const BlendRowKernels& ScalarBlendKernels() { return kScalar; }

const BlendRowKernels& ActiveBlendKernels() {
  switch (ActiveSimdLevel()) {
    case SimdLevel::kAvx2: return Avx2BlendKernels();
    case SimdLevel::kSse2: return Sse2BlendKernels();
    default: return kScalar;
  }
}

void TableAlphaRow(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels, int bpp) {
  int bytes = pixels * bpp;
  // There is no grouping or shortcut here, so equal inputs give equal results anywhere in the row.
  for (int i = 0; i < bytes; ++i) dst[i] = Table(alpha[i / bpp], src[i], dst[i]);
}

void TableLerpRow(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels, int bpp) {
  int bytes = pixels * bpp;
  for (int i = 0; i < bytes; ++i) out[i] = Table(m[i / bpp], second[i], first[i]);
}

void TableCrossRow(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int bytes) {
  uint32_t a = static_cast<uint32_t>(g);
  for (int i = 0; i < bytes; ++i) out[i] = Table(a, second[i], first[i]);
}
