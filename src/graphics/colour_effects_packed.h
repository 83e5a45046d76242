// Saturating per-field adds on packed 555, 565 and 8888 pixels, computed with carry masks on the whole word.
#pragma once
#include <cstdint>

// For fields whose top bits are H (and lower bits L = fields & ~H): the low parts are added
// without crossing fields, the top bits are added by exclusive or, and a field that carries
// out is filled with ones.
struct PackedAdd555 {
  static constexpr uint32_t kH = 0x4210, kL = 0x3DEF;
  static uint32_t Add(uint32_t a, uint32_t b) {
    const uint32_t s = (a & kL) + (b & kL), t = (a ^ b) & kH;
    const uint32_t over = ((a & b) | (t & s)) & kH;
    return ((s ^ t) | ((over >> 4) * 31)) & 0x7FFF;
  }
};

struct PackedAdd565 {
  static constexpr uint32_t kH = 0x8410, kL = 0x7BEF;
  static uint32_t Add(uint32_t a, uint32_t b) {
    const uint32_t s = (a & kL) + (b & kL), t = (a ^ b) & kH;
    const uint32_t over = ((a & b) | (t & s)) & kH;
    return ((s ^ t) | (((over & 0x8010) >> 4) * 31) | (((over & 0x0400) >> 5) * 63)) & 0xFFFF;
  }
};

struct PackedAdd8888 {
  static constexpr uint32_t kH = 0x80808080u, kL = 0x7F7F7F7Fu;
  static uint32_t Add(uint32_t a, uint32_t b) {
    const uint32_t s = (a & kL) + (b & kL), t = (a ^ b) & kH;
    const uint32_t over = ((a & b) | (t & s)) & kH;
    return (s ^ t) | ((over >> 7) * 255);
  }
};
