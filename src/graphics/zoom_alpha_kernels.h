// The per-format filters and blends of ZoomAlphaBlt: table bilinear per byte, 555 and 565 field forms.
#pragma once
#include <cstdint>
#include <cstring>

#include "graphics/blend_tables.h"

// The four samples of one destination pixel: top-left pixel (its right and lower neighbours
// follow at +bytes and +pitch), their alphas and the 8-bit fractions.
struct ZoomSample {
  const uint8_t* tl = nullptr;
  int pitch = 0;
  int aTL = 0, aTR = 0, aBL = 0, aBR = 0;
  int fx = 0, fy = 0;
};

// The bilinear value through the tables: bottom = T[BL][255-fx] + T[BR][fx],
// top = T[TR][fx] + T[TL][255-fx], value = T[bottom][fy] + T[top][255-fy].
inline int TableBilinear(int tl, int tr, int bl, int br, int fx, int fy) {
  const int bottom = MulTable[bl][255 - fx] + MulTable[br][fx];
  const int top = MulTable[tr][fx] + MulTable[tl][255 - fx];
  return MulTable[bottom][fy] + MulTable[top][255 - fy];
}

// 888, 8888 (all four bytes) and the DIB form: each byte filtered and blended through the tables.
template <int kB>
struct ZoomKernelBytes {
  static constexpr int kBytes = kB;
  static bool Blend(const ZoomSample& s, uint8_t* out, int* alphaOut) {
    if (s.aTL == 0) return false;
    const int a = TableBilinear(s.aTL, s.aTR, s.aBL, s.aBR, s.fx, s.fy);
    const uint8_t* tl = s.tl;
    const uint8_t* bl = s.tl + s.pitch;
    for (int i = 0; i < kB; ++i) {
      const int value = TableBilinear(tl[i], tl[kB + i], bl[i], bl[kB + i], s.fx, s.fy);
      out[i] = static_cast<uint8_t>(MulTable[value][a] + ComplementTable[out[i]][a]);
    }
    *alphaOut = a;
    return true;
  }
};

inline uint32_t Load16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
inline void Store16(uint8_t* p, uint32_t v) {
  const uint16_t w = static_cast<uint16_t>(v);
  std::memcpy(p, &w, 2);
}

// 555: each field (a × (255 − f) + b × f) >> 8 across then down, alpha from the tables, blend
// (value × α + destination × (255 − α)) >> 8.
struct ZoomKernel555 {
  static constexpr int kBytes = 2;
  static int Lerp(int a, int b, int f) { return (a * (255 - f) + b * f) >> 8; }
  static bool Blend(const ZoomSample& s, uint8_t* out, int* alphaOut) {
    if (s.aTL == 0) return false;
    const int a = TableBilinear(s.aTL, s.aTR, s.aBL, s.aBR, s.fx, s.fy);
    const uint32_t tl = Load16(s.tl), tr = Load16(s.tl + 2), bl = Load16(s.tl + s.pitch), br = Load16(s.tl + s.pitch + 2);
    const uint32_t d = Load16(out);
    uint32_t result = 0;
    for (int shift : {0, 5, 10}) {
      auto f = [shift](uint32_t p) { return static_cast<int>((p >> shift) & 31); };
      const int top = Lerp(f(tl), f(tr), s.fx), bottom = Lerp(f(bl), f(br), s.fx);
      const int value = Lerp(top, bottom, s.fy);
      result |= static_cast<uint32_t>((value * a + f(d) * (255 - a)) >> 8) << shift;
    }
    Store16(out, result | (d & 0x8000));
    *alphaOut = a;
    return true;
  }
};

// 565: fields and alpha ((b − a) × f + a × 255 + 255) >> 8 across then down; blend
// ((value − destination) × α + destination × 255 + 255) >> 8; skipped only when all four
// alphas are 0.
struct ZoomKernel565 {
  static constexpr int kBytes = 2;
  static int Lerp(int a, int b, int f) { return ((b - a) * f + a * 255 + 255) >> 8; }
  static int Bilinear(int tl, int tr, int bl, int br, int fx, int fy) {
    return Lerp(Lerp(tl, tr, fx), Lerp(bl, br, fx), fy);
  }
  static bool Blend(const ZoomSample& s, uint8_t* out, int* alphaOut) {
    if ((s.aTL | s.aTR | s.aBL | s.aBR) == 0) return false;
    const int a = Bilinear(s.aTL, s.aTR, s.aBL, s.aBR, s.fx, s.fy);
    const uint32_t tl = Load16(s.tl), tr = Load16(s.tl + 2), bl = Load16(s.tl + s.pitch), br = Load16(s.tl + s.pitch + 2);
    const uint32_t d = Load16(out);
    uint32_t result = 0;
    struct Field { int shift; uint32_t mask; };
    for (const Field fld : {Field{0, 31}, Field{5, 63}, Field{11, 31}}) {
      auto f = [fld](uint32_t p) { return static_cast<int>((p >> fld.shift) & fld.mask); };
      const int value = Bilinear(f(tl), f(tr), f(bl), f(br), s.fx, s.fy);
      const int dv = f(d);
      result |= static_cast<uint32_t>(((value - dv) * a + dv * 255 + 255) >> 8) << fld.shift;
    }
    Store16(out, result);
    *alphaOut = a;
    return true;
  }
};
