// Tint, TintRect, ScreenBlt and Invert per pixel format.
#include <algorithm>
#include <cstring>

#include "graphics/blend_tables.h"
#include "graphics/clip.h"
#include "graphics/colour_effects.h"
#include "graphics/geometric_access.h"

namespace {

uint32_t Load(const uint8_t* p, int bytes) {
  // Starting from zero leaves the bytes above a short pixel clear, so shifts and masks on the
  // result see only the pixel.
  uint32_t v = 0;
  std::memcpy(&v, p, static_cast<size_t>(bytes));
  return v;
}
void Store(uint8_t* p, uint32_t v, int bytes) { std::memcpy(p, &v, static_cast<size_t>(bytes)); }

// One packed field (shift, bits) of a 16-bit pixel.
struct Field {
  int shift;
  int bits;
  uint32_t get(uint32_t p) const { return (p >> shift) & ((1u << bits) - 1); }
};
constexpr Field k555[3] = {{0, 5}, {5, 5}, {10, 5}};  // blue, green, red
constexpr Field k565[3] = {{0, 5}, {5, 6}, {11, 5}};

template <typename F>
void TintArea(const PixelView& d, const ClipResult& c, int a, int r, int g, int b) {
  // Blue comes first, to match both the byte order of the larger formats and the order of the k555
  // and k565 entries.
  const uint8_t colour[3] = {static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r)};
  for (int y = c.y; y < c.y + c.h; ++y) {
    uint8_t* p = d.at(c.x, y);
    for (int x = 0; x < c.w; ++x, p += F::kBytes) {
      if constexpr (F::kBytes >= 3) {
        // The two parts are at most 255 − a and a, so their sum fits a byte. A byte of 100 moved
        // toward 200 with a = 128 becomes 50 + 100 = 150.
        for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(ComplementTable[p[i]][a] + MulTable[colour[i]][a]);
        // The fourth byte moves toward the alpha value itself, not toward a colour: 0 with a = 128
        // becomes 64.
        if constexpr (F::kBytes == 4) p[3] = static_cast<uint8_t>(ComplementTable[p[3]][a] + MulTable[a][a]);
      } else {
        // 555 / 565: the colour's top bits per field, (colour × a + field × (256 − a)) >> 8.
        const Field* fields = F::kCode == kFormat565 ? k565 : k555;
        const uint32_t pixel = Load(p, 2);
        // The top bit of 555 lies outside the three fields and is carried over from the old pixel.
        uint32_t out = pixel & (F::kCode == kFormat555 ? 0x8000u : 0u);
        for (int i = 0; i < 3; ++i) {
          const uint32_t cf = colour[i] >> (8 - fields[i].bits);
          // These weights add up to 256, so a = 0 leaves the field unchanged, while a = 255 still
          // keeps 1/256 of it: a field of 0 moved toward 31 reaches 30.
          out |= ((cf * a + fields[i].get(pixel) * (256 - a)) >> 8) << fields[i].shift;
        }
        Store(p, out, 2);
      }
    }
  }
}

}  // namespace

int Tint(CDirectDrawSurface& dst, int alpha, int r, int g, int b) {
  const PixelView d = ViewOf(dst);
  if (!d) return 1;
  return TintRect(dst, 0, 0, d.width, d.height, alpha, r, g, b);
}

int TintRect(CDirectDrawSurface& dst, int x, int y, int w, int h, int alpha, int r, int g, int b) {
  const PixelView d = ViewOf(dst);
  if (!d) return 1;
  ClipResult c;
  // A rectangle wholly outside the surface counts as done and returns 0; only a missing lock gives
  // 1.
  if (!ClipRect(x, y, w, h, d.width, d.height, c)) return 0;
  WithFormat(d.format, [&](auto traits) {
    TintArea<decltype(traits)>(d, c, ClampByte(alpha), ClampByte(r), ClampByte(g), ClampByte(b));
  });
  return 0;
}

int ScreenBlt(CDirectDrawSurface& dst, int x, int y, int w, int h, CDirectDrawSurface& source, int sx, int sy) {
  const PixelView d = ViewOf(dst), s = ViewOf(source);
  if (!d) return 1;
  if (!s || s.format != d.format) return 2;
  // ClipTwo rewrites the position, size and source start in place, so the loops below need no
  // bounds tests.
  if (!ClipTwo(x, y, w, h, sx, sy, d.width, d.height, s.width, s.height)) return 3;
  WithFormat(d.format, [&](auto traits) {
    using F = decltype(traits);
    for (int row = 0; row < h; ++row) {
      uint8_t* out = d.at(x, y + row);
      const uint8_t* in = s.at(sx, sy + row);
      for (int col = 0; col < w; ++col, out += F::kBytes, in += F::kBytes) {
        if (F::IsKey(in)) continue;
        if constexpr (F::kBytes >= 3) {
          // The added part never exceeds 255 − d, so no clamp is needed. For d = 100 and s = 128
          // it is 155 × 128 >> 8 = 77, giving 177. The fourth byte of 8888 is blended in the same
          // way.
          for (int i = 0; i < F::kBytes; ++i) out[i] = static_cast<uint8_t>(out[i] + ((255 - out[i]) * in[i] >> 8));
        } else {
          const Field* fields = F::kCode == kFormat565 ? k565 : k555;
          const uint32_t dp = Load(out, 2), sp = Load(in, 2);
          uint32_t result = dp & (F::kCode == kFormat555 ? 0x8000u : 0u);
          for (int i = 0; i < 3; ++i) {
            const uint32_t dv = fields[i].get(dp), sv = fields[i].get(sp), full = (1u << fields[i].bits) - 1;
            // The shift divides by max + 1 for the field's own width, and the result cannot spill
            // into the next field. In 5 bits, d = 10 and s = 16 give 10 + (21 × 16 >> 5) = 20.
            result |= (dv + ((full - dv) * sv >> fields[i].bits)) << fields[i].shift;
          }
          Store(out, result, 2);
        }
      }
    }
  });
  return 0;
}

int Invert(CDirectDrawSurface& dst) {
  const PixelView d = ViewOf(dst);
  if (!d) return 0;
  WithFormat(d.format, [&](auto traits) {
    using F = decltype(traits);
    // The colour bits of each format: 555 keeps its top bit, 8888 its fourth byte.
    constexpr uint32_t kColour = F::kCode == kFormat555 ? 0x7FFFu : F::kCode == kFormat565 ? 0xFFFFu : 0xFFFFFFu;
    for (int y = 0; y < d.height; ++y) {
      uint8_t* p = d.row(y);
      if constexpr (F::kBytes == 3) {
        // Only the pixels' own bytes are inverted; padding at the end of the pitch stays as it
        // was, unlike in AddValue.
        for (int i = 0; i < d.width * 3; ++i) p[i] = static_cast<uint8_t>(~p[i]);  // 888 and the DIB form
      } else {
        for (int x = 0; x < d.width; ++x, p += F::kBytes) Store(p, ~Load(p, F::kBytes) & kColour, F::kBytes);
      }
    }
  });
  return 0;
}
