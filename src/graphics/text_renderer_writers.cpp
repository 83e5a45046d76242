// The text writers: the four looks written into a surface and its alpha plane, per pixel format,
// and the device-context forms used by the font preview.
#include <algorithm>

#include "graphics/pixel_format.h"
#include "graphics/surface.h"
#include "graphics/text_renderer.h"

namespace {

struct Colour {
  int r = 0, g = 0, b = 0;
};

// A pixel widened to 8 bits per channel: 5- and 6-bit fields shifted up with zero low bits.
template <typename F>
Colour Widen(const uint8_t* p) {
  uint32_t v = F::Load(p);
  if constexpr (F::k16Bit) {
    return {int(((v & F::kRedMask) >> F::kRedShift) << (8 - F::kRedBits)),
            int(((v & F::kGreenMask) >> F::kGreenShift) << (8 - F::kGreenBits)),
            int(((v & F::kBlueMask) >> F::kBlueShift) << (8 - F::kBlueBits))};
  } else {
    return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
  }
}

// Writes an 8-bit colour narrowed to the format (low bits dropped); in 8888 only the bytes
// B, G, R are written.
template <typename F>
void StoreBlended(uint8_t* p, const Colour& c) {
  if constexpr (F::kBytes >= 3) {
    p[0] = uint8_t(c.b);
    p[1] = uint8_t(c.g);
    p[2] = uint8_t(c.r);
  } else {
    F::Store(p, F::Pack(uint32_t(c.r), uint32_t(c.g), uint32_t(c.b)));
  }
}

// The colour a display-format image holds after a colour was written into it.
template <typename F>
Colour InFormat(const Colour& c) {
  uint8_t px[4] = {};
  F::Store(px, F::Pack(uint32_t(c.r), uint32_t(c.g), uint32_t(c.b)));
  return Widen<F>(px);
}

// The part of the cell (x, y, 2 × advance, height) inside the surface and within what the work
// images can hold for the look, as rows and columns of the cell.
struct CellClip {
  int c0, c1, r0, r1;
  bool empty() const { return c0 >= c1 || r0 >= r1; }
};
CellClip ClipCell(const TextCell& cell, int width, int height, bool doubled, const TextWorkImages* ink = nullptr) {
  const int maxC = doubled ? (TextWorkImages::kWidth - 10) / 2 : TextWorkImages::kWidth - 5;
  const int maxR = doubled ? (TextWorkImages::kHeight - 10) / 2 : TextWorkImages::kHeight - 5;
  // Wide sums: a position far outside the target must not wrap around into it.
  const int64_t x = cell.x, y = cell.y;
  CellClip k;
  k.c0 = int(std::clamp<int64_t>(-x, 0, 1 << 20));
  k.r0 = int(std::clamp<int64_t>(-y, 0, 1 << 20));
  k.c1 = int(std::clamp<int64_t>(std::min<int64_t>({2 * int64_t(cell.advance), width - x, maxC}), -1, 1 << 20));
  k.r1 = int(std::clamp<int64_t>(std::min<int64_t>({cell.height, height - y, maxR}), -1, 1 << 20));
  if (ink) {
    // Nothing is written farther than the outline's reach (two doubled pixels) plus the
    // antialiasing neighbourhood from the ink: leave those pixels out.
    if (ink->inkRight <= ink->inkLeft) return {0, 0, 0, 0};
    const int at = doubled ? 8 : 4, scale = doubled ? 2 : 1, reach = 4;
    k.c0 = std::max(k.c0, (ink->inkLeft - reach - at) / scale - 1);
    k.c1 = std::min(k.c1, (ink->inkRight + reach - at) / scale + 1);
    k.r0 = std::max(k.r0, (ink->inkTop - reach - at) / scale - 1);
    k.r1 = std::min(k.r1, (ink->inkBottom + reach - at) / scale + 1);
  }
  return k;
}

// Lays the text colour over a pixel with coverage p and the pixel's plane byte a.
inline Colour Cover(const Colour& old, const Colour& text, int p, int a, int* plane) {
  // Full coverage or a transparent pixel: s is 0 and the text colour comes out exactly.
  if (p == 255 || a == 0) {
    *plane = p;
    return text;
  }
  int s = a * (255 - p) / 255;
  int d = p + s;
  *plane = d;
  return {(old.r * s + text.r * p) / d, (old.g * s + text.g * p) / d, (old.b * s + text.b * p) / d};
}

template <typename F>
void WriteCell(CDirectDrawSurface* surface, TextWorkImages& work, const TextCell& cell, int mode) {
  uint8_t* bits = surface->Lock();
  const int pitch = surface->GetPitch();
  const bool doubled = mode != CTextRenderer::kPlain;
  CellClip k = ClipCell(cell, surface->GetWidth(), surface->GetHeight(), doubled, &work);
  if (!bits || k.empty()) return;
  const Colour text{cell.r, cell.g, cell.b};
  const uint32_t packed = F::Pack(uint32_t(cell.r), uint32_t(cell.g), uint32_t(cell.b));
  // The doubled colours of the outlined looks, by outline class.
  const Colour classColour[4] = {{}, InFormat<F>(text), InFormat<F>({128, 128, 128}), {}};
  for (int r = k.r0; r < k.r1; ++r) {
    const int y = cell.y + r;
    uint8_t* row = bits + ptrdiff_t(y) * pitch;
    uint8_t* plane = surface->RowTable(y);
    for (int c = k.c0; c < k.c1; ++c) {
      const int x = cell.x + c;
      uint8_t* px = row + ptrdiff_t(x) * F::kBytes;
      if (mode == CTextRenderer::kPlain) {
        if (!work.Ink(4 + c, 4 + r)) continue;
        F::Store(px, packed);
        if (plane) plane[x] = 255;
        continue;
      }
      const int sx = 8 + 2 * c, sy = 8 + 2 * r;
      if (mode == CTextRenderer::kAntialiased) {
        int kk = CoverageK(work.GlyphRow(sy - 1), work.GlyphRow(sy), work.GlyphRow(sy + 1), sx);
        if (kk == 0) continue;
        int p = (255 * kk + 2040) >> 4, a = plane ? plane[x] : 0, out = 0;
        StoreBlended<F>(px, Cover(Widen<F>(px), text, p, a, &out));
        if (plane) plane[x] = uint8_t(out);
        continue;
      }
      const uint8_t* m0 = work.MaskRow(sy);
      const uint8_t* m1 = work.MaskRow(sy + 1);
      // The 2 × 2 average of the doubled colours.
      auto average = [&] {
        const Colour& q0 = classColour[m0[sx]];
        const Colour& q1 = classColour[m0[sx + 1]];
        const Colour& q2 = classColour[m1[sx]];
        const Colour& q3 = classColour[m1[sx + 1]];
        return Colour{(q0.r + q1.r + q2.r + q3.r) >> 2, (q0.g + q1.g + q2.g + q3.g) >> 2,
                      (q0.b + q1.b + q2.b + q3.b) >> 2};
      };
      if (mode == CTextRenderer::kOutlined) {
        if (m0[sx] == TextWorkImages::kNone) continue;
        StoreBlended<F>(px, average());
        if (plane) plane[x] = 255;
        continue;
      }
      int kk = CoverageK(work.MaskRow(sy - 1), m0, m1, sx);
      if (kk == 0) continue;
      int alpha = (255 * kk) >> 3, a = plane ? plane[x] : 0, out = 0;
      StoreBlended<F>(px, Cover(Widen<F>(px), average(), alpha, a, &out));
      if (plane) plane[x] = uint8_t(out);
    }
  }
  surface->AddDirtyRect(cell.x + k.c0, cell.y + k.r0, cell.x + k.c1, cell.y + k.r1);
  surface->Unlock();
}

// The device-context forms: 24-bit GDI images blended over the picture's own pixels.
template <typename F>
void WriteCellDC(CDirectDrawSurface* surface, TextWorkImages& work, const TextCell& cell, int mode) {
  uint8_t* bits = surface->Lock();
  if (!bits) return;
  const int pitch = surface->GetPitch(), width = surface->GetWidth(), height = surface->GetHeight();
  const Colour text{cell.r, cell.g, cell.b};
  auto at = [&](int x, int y) { return bits + ptrdiff_t(y) * pitch + ptrdiff_t(x) * F::kBytes; };
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
  Rect dirty;
  if (mode == CTextRenderer::kPlain || mode == CTextRenderer::kOutlined) {
    // Plain: the glyph at (4, 4) of a (2a + 8) × (h + 8) image. Outlined: the (2a + 6) × (h + 6)
    // area from (x − 3, y − 3), ink in the colour and black around it.
    const int origin = mode == CTextRenderer::kPlain ? 4 : 3;
    const int w = 2 * cell.advance + 2 * origin, h = cell.height + 2 * origin;
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        const int gx = 4 - origin + i, gy = 4 - origin + j;
        const int x = cell.x - origin + i, y = cell.y - origin + j;
        if (!inside(x, y)) continue;
        Colour out;
        if (work.Ink(gx, gy)) {
          out = text;
        } else if (mode == CTextRenderer::kOutlined &&
                   (work.Ink(gx - 1, gy) || work.Ink(gx + 1, gy) || work.Ink(gx, gy - 1) || work.Ink(gx, gy + 1) ||
                    work.Ink(gx - 1, gy - 1) || work.Ink(gx + 1, gy - 1) || work.Ink(gx - 1, gy + 1) ||
                    work.Ink(gx + 1, gy + 1))) {
          out = Colour{};
        } else {
          continue;
        }
        StoreBlended<F>(at(x, y), out);
        dirty = dirty.unite(Rect::fromSize(x, y, 1, 1));
      }
    }
  } else {
    CellClip k = ClipCell(cell, width, height, true, &work);
    for (int r = k.r0; r < k.r1; ++r) {
      for (int c = k.c0; c < k.c1; ++c) {
        uint8_t* px = at(cell.x + c, cell.y + r);
        const Colour bg = Widen<F>(px);
        const int sx = 8 + 2 * c, sy = 8 + 2 * r;
        Colour out;
        if (mode == CTextRenderer::kAntialiased) {
          int kk = CoverageK(work.GlyphRow(sy - 1), work.GlyphRow(sy), work.GlyphRow(sy + 1), sx);
          if (kk == 0) continue;
          out = {(bg.r * (8 - kk) + text.r * kk) >> 3, (bg.g * (8 - kk) + text.g * kk) >> 3,
                 (bg.b * (8 - kk) + text.b * kk) >> 3};
        } else {
          // The background stretched twice as large, coloured by outline class, averaged down.
          Colour sum;
          for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 2; ++i) {
              uint8_t cls = work.MaskRow(sy + j)[sx + i];
              Colour q = cls == TextWorkImages::kInk    ? text
                         : cls == TextWorkImages::kGrey ? Colour{128, 128, 128}
                         : cls == TextWorkImages::kEdge ? Colour{}
                                                        : bg;
              sum.r += q.r, sum.g += q.g, sum.b += q.b;
            }
          }
          out = {sum.r >> 2, sum.g >> 2, sum.b >> 2};
        }
        StoreBlended<F>(px, out);
      }
    }
    if (!k.empty()) dirty = Rect{cell.x + k.c0, cell.y + k.r0, cell.x + k.c1, cell.y + k.r1};
  }
  if (!dirty.empty()) surface->AddDirtyRect(dirty);
  surface->Unlock();
}

}  // namespace

void WriteTextCell(CDirectDrawSurface* surface, TextWorkImages& work, const TextCell& cell, int mode) {
  WithFormat(surface->PixelFormatCode(), [&](auto traits) { WriteCell<decltype(traits)>(surface, work, cell, mode); });
}

void WriteTextCellDC(CDirectDrawSurface* surface, TextWorkImages& work, const TextCell& cell, int mode) {
  WithFormat(surface->PixelFormatCode(),
             [&](auto traits) { WriteCellDC<decltype(traits)>(surface, work, cell, mode); });
}
