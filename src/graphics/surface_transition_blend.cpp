// MaskBlend and CrossFade: the two blends of the screen transitions, in every format.
#include "graphics/blend_rows.h"
#include "graphics/blend_tables.h"
#include "graphics/clip.h"
#include "graphics/surface.h"

// Blends two surfaces of this surface's format into it, row by row. MaskBlend covers the whole
// picture and takes a weight per pixel from the mask, while CrossFade applies a single alpha to a
// clipped rectangle. Both check their inputs and record the dirty area before writing. The 16-bit
// formats always use the active kernels; the others use them only when the MMX flag is set, and
// the table routines otherwise.
int CDirectDrawSurface::MaskBlend(CDirectDrawSurface* first, CDirectDrawSurface* second, const AlphaPlane& mask) {
  if (!first || !second) return 1;
  uint8_t* out = Lock();
  const uint8_t* f = first->Lock();
  const uint8_t* s = second->Lock();
  if (!out || !f || !s) return 1;
  const int w = first->GetWidth(), h = first->GetHeight();
  if (first->m_format != m_format || second->m_format != m_format) return 1;
  // Same-size surfaces and a mask of width × height bytes (stride: the destination's width).
  if (GetWidth() != w || GetHeight() != h || second->GetWidth() != w || second->GetHeight() != h ||
      !mask.Buffer() || mask.Size() < static_cast<size_t>(w) * static_cast<size_t>(h)) {
    return 1;
  }
  const int bpp = BytesPerPixel(m_format);
  // A format without a pixel size must stop here, as the default case below would treat it as
  // three-byte pixels.
  if (bpp == 0) return 1;
  if (m_format != 0) AddDirtyRect(0, 0, w, h);
  const int mmx = MmxFlag();
  const BlendRowKernels& k = ActiveBlendKernels();
  const int op = GetPitch(), fp = first->GetPitch(), sp = second->GetPitch();
  for (int y = 0; y < h; ++y) {
    uint8_t* o = out + static_cast<size_t>(y) * op;
    const uint8_t* fr = f + static_cast<size_t>(y) * fp;
    const uint8_t* sr = s + static_cast<size_t>(y) * sp;
    // Mask rows follow each other without padding, unlike surface rows, which step by their pitch.
    // At a width of 640, row 2 starts at byte 1280, and the size check above guarantees that the
    // last row is complete.
    const uint8_t* m = mask.Buffer() + static_cast<size_t>(y) * GetWidth();
    switch (m_format) {
      case kFormat555: k.lerp16_555(o, fr, sr, m, w); break;
      case kFormat565: k.lerp16_565(o, fr, sr, m, w); break;
      case kFormat8888:
        if (mmx) k.lerpBytes4(o, fr, sr, m, w);
        else TableLerpRow(o, fr, sr, m, w, 4);
        break;
      default:  // 888 and the DIB form
        if (mmx) k.lerpBytes3(o, fr, sr, m, w);
        else TableLerpRow(o, fr, sr, m, w, 3);
        break;
    }
  }
  return 0;
}

// The second surface is read from (sx, sy), but the first from (x, y), the same place as the
// output. Returns the blended rectangle after clipping, or a default Rect on refusal.
Rect CDirectDrawSurface::CrossFade(int x, int y, int w, int h, CDirectDrawSurface* first, CDirectDrawSurface* second,
                                   int sx, int sy, int alpha) {
  // At zero alpha nothing is written, not even the first surface's pixels.
  if (!first || !second || alpha <= 0) return Rect{};
  if (alpha >= 255) {
    // Full alpha is a plain copy of the second surface, and Blt does its own clipping and dirty
    // marking. The default Rect returned here therefore does not mean that the surface is
    // unchanged.
    Blt(x, y, w, h, second, sx, sy, 0);
    return Rect{};
  }
  uint8_t* out = Lock();
  const uint8_t* f = first->Lock();
  const uint8_t* s = second->Lock();
  if (!out || !f || !s || first->m_format != m_format || second->m_format != m_format) return Rect{};
  if (!ClipTwo(x, y, w, h, sx, sy, GetWidth(), GetHeight(), second->GetWidth(), second->GetHeight())) return Rect{};
  // The first surface is read at the destination's own coordinates: keep inside it too.
  ClipResult c;
  // The rectangle already lies inside this surface, so x and y are not negative and only the right
  // and bottom can shrink. That is why w and h alone are taken back and sx and sy still match.
  // With x 600, w 40 and a first surface 620 wide, w becomes 20.
  if (!ClipRect(x, y, w, h, first->GetWidth(), first->GetHeight(), c)) return Rect{};
  w = c.w;
  h = c.h;
  const int bpp = BytesPerPixel(m_format);
  if (m_format != 0) AddDirtyRect(x, y, x + w, y + h);
  const int mmx = MmxFlag();
  const BlendRowKernels& k = ActiveBlendKernels();
  const int op = GetPitch(), fp = first->GetPitch(), sp = second->GetPitch();
  for (int row = 0; row < h; ++row) {
    uint8_t* o = out + static_cast<size_t>(y + row) * op + static_cast<size_t>(x) * bpp;
    const uint8_t* fr = f + static_cast<size_t>(y + row) * fp + static_cast<size_t>(x) * bpp;
    const uint8_t* sr = s + static_cast<size_t>(sy + row) * sp + static_cast<size_t>(sx) * bpp;
    switch (m_format) {
      case kFormat555: k.cross16_555(o, fr, sr, alpha, w); break;
      case kFormat565: k.cross16_565(o, fr, sr, alpha, w); break;
      default:
        // One alpha serves every channel, so the row is passed as a count of bytes, not pixels: 10
        // pixels of 3 bytes give 30. In 8888 the fourth byte is blended too.
        if (mmx) k.crossBytes(o, fr, sr, alpha, w * bpp);
        else TableCrossRow(o, fr, sr, alpha, w * bpp);
        break;
    }
  }
  // Right and bottom are exclusive: x 10 and w 20 give a right edge of 30.
  return Rect{x, y, x + w, y + h};
}
