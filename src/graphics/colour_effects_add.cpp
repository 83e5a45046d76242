// AddStretch and AddValue: saturating additive drawing per pixel format.
#include <algorithm>
#include <cstring>

#include "graphics/clip.h"
#include "graphics/colour_effects.h"
#include "graphics/colour_effects_packed.h"
#include "graphics/geometric_access.h"

namespace {

// Saturating add of a source pixel (or a constant pixel) onto a destination pixel, per format.
struct AddBytes3 {
  static constexpr int kBytes = 3;
  static void Add(uint8_t* d, const uint8_t* s) {
    for (int i = 0; i < 3; ++i) d[i] = static_cast<uint8_t>(std::min(255, d[i] + s[i]));
  }
};
template <typename Packed, int kB>
struct AddPacked {
  static constexpr int kBytes = kB;
  static void Add(uint8_t* d, const uint8_t* s) {
    // Both words start at zero so that the bytes above a 2-byte pixel are clear for the packed
    // add. Copying through memcpy also lets pixels sit at any address.
    uint32_t a = 0, b = 0;
    std::memcpy(&a, d, kB);
    std::memcpy(&b, s, kB);
    const uint32_t r = Packed::Add(a, b);
    std::memcpy(d, &r, kB);
  }
};
using Add555 = AddPacked<PackedAdd555, 2>;
using Add565 = AddPacked<PackedAdd565, 2>;
using Add8888 = AddPacked<PackedAdd8888, 4>;

template <typename Op>
void StretchRows(const PixelView& d, const PixelView& s, const ClipResult& c, uint32_t stepX, uint32_t stepY,
                 const AlphaPlane* mask, int protectFrom) {
  // Positions are 16.16 fixed point and start at the clipped offset times the step, so a partly
  // visible picture samples the same source pixels as a whole one. With a step of 0x8000 and offX
  // = 10, drawing starts at source column 5.
  uint32_t posY = static_cast<uint32_t>(c.offY) * stepY;
  for (int row = 0; row < c.h; ++row, posY += stepY) {
    const int Y = c.y + row;
    const uint8_t* in = s.row(static_cast<int>(posY >> 16));
    uint8_t* out = d.at(c.x, Y);
    const uint8_t* maskRow = mask ? mask->RowTable(Y) : nullptr;
    uint32_t posX = static_cast<uint32_t>(c.offX) * stepX;
    for (int col = 0; col < c.w; ++col, posX += stepX, out += Op::kBytes) {
      const int X = c.x + col;
      // Pixels without a mask row, or to the right of the mask, count as unprotected and are
      // drawn.
      if (maskRow && X < mask->Width() && maskRow[X] >= protectFrom) continue;
      Op::Add(out, in + static_cast<ptrdiff_t>(posX >> 16) * Op::kBytes);
    }
  }
}

template <typename Fn>
void WithAddOp(int format, Fn&& fn) {
  // The format is chosen once per call. The empty object passed to fn only carries the type, so
  // the pixel loops are compiled separately for each format.
  switch (format) {
    case kFormat555: fn(Add555{}); break;
    case kFormat565: fn(Add565{}); break;
    case kFormat8888: fn(Add8888{}); break;
    default: fn(AddBytes3{}); break;  // 888 and the DIB form
  }
}

int AddStretchAny(CDirectDrawSurface& dst, int x, int y, int w, int h, CDirectDrawSurface& source,
                  const AlphaPlane* mask, int protectFrom = 255) {
  const PixelView d = ViewOf(dst), s = ViewOf(source);
  if (!d) return 1;
  // A source in another format is reported like one without pixels, since the adders work on raw
  // pixels and convert nothing.
  if (!s || s.format != d.format) return 2;
  ClipResult c;
  if (!ClipRect(x, y, w, h, d.width, d.height, c)) return 3;
  // ClipRect has already refused w or h of 0 or less, so the divisions are valid. The step is
  // rounded down, which keeps the last sample inside the source: 100 columns stretched to 300 give
  // 21845, and column 299 reads 299 × 21845 >> 16 = 99.
  const uint32_t stepX = static_cast<uint32_t>((static_cast<uint64_t>(s.width) << 16) / static_cast<uint32_t>(w));
  const uint32_t stepY = static_cast<uint32_t>((static_cast<uint64_t>(s.height) << 16) / static_cast<uint32_t>(h));
  WithAddOp(d.format, [&](auto op) { StretchRows<decltype(op)>(d, s, c, stepX, stepY, mask, protectFrom); });
  return 0;
}

}  // namespace

int AddStretch(CDirectDrawSurface& dst, int x, int y, int w, int h, CDirectDrawSurface& source) {
  return AddStretchAny(dst, x, y, w, h, source, nullptr);
}

int AddStretchMasked(CDirectDrawSurface& dst, int x, int y, int w, int h, CDirectDrawSurface& source,
                     const AlphaPlane& mask, int protectFrom) {
  return AddStretchAny(dst, x, y, w, h, source, &mask, protectFrom);
}

int AddValue(CDirectDrawSurface& dst, CDirectDrawSurface& source, int value) {
  const PixelView d = ViewOf(dst), s = ViewOf(source);
  if (!d || !s || d.format != s.format) return 1;
  const uint32_t v = static_cast<uint32_t>(ClampByte(value));
  const int rows = std::min(d.height, s.height);
  if (d.bytes == 3) {
    // 888 and the DIB form: every byte of each row's pitch.
    const int span = std::min(d.pitch, s.pitch);
    for (int y = 0; y < rows; ++y) {
      uint8_t* out = d.row(y);
      const uint8_t* in = s.row(y);
      for (int i = 0; i < span; ++i) out[i] = static_cast<uint8_t>(std::min<uint32_t>(255, in[i] + v));
    }
    return 0;
  }
  uint32_t constant = 0;
  // The constant is cut to each field's width so that it can be added like a pixel. A v of 200
  // becomes 25 in the 5-bit fields and 50 in the 6-bit green of 565. For 8888 it fills all four
  // bytes, so the fourth byte is raised as well.
  if (d.format == kFormat555) constant = (v >> 3) << 10 | (v >> 3) << 5 | v >> 3;
  if (d.format == kFormat565) constant = (v >> 3) << 11 | (v >> 2) << 5 | v >> 3;
  if (d.format == kFormat8888) constant = v * 0x01010101u;
  uint8_t constantPixel[4];
  std::memcpy(constantPixel, &constant, 4);
  const int columns = std::min(d.width, s.width);
  WithAddOp(d.format, [&](auto op) {
    using Op = decltype(op);
    for (int y = 0; y < rows; ++y) {
      uint8_t* out = d.row(y);
      const uint8_t* in = s.row(y);
      // The source row is copied first and the constant then added in place. When both surfaces
      // share the row the copy is skipped, as the pixels are already there.
      if (out != in) std::memcpy(out, in, static_cast<size_t>(columns) * Op::kBytes);
      for (int x = 0; x < columns; ++x) Op::Add(out + x * Op::kBytes, constantPixel);
    }
  });
  return 0;
}
