// The pixel view of a surface that the geometric and colour effects walk, and their small shared helpers.
#pragma once
#include <algorithm>
#include <cstdint>

#include "graphics/alpha_plane.h"
#include "graphics/surface.h"

// Pixels, size and format of a surface (DIB or display format), read through its accessors.
struct PixelView {
  uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
  int format = 0;
  int bytes = 0;  // per pixel

  uint8_t* row(int y) const { return bits + static_cast<ptrdiff_t>(y) * pitch; }
  uint8_t* at(int x, int y) const { return row(y) + static_cast<ptrdiff_t>(x) * bytes; }
  explicit operator bool() const { return bits != nullptr && width > 0 && height > 0 && bytes > 0; }
};

inline PixelView ViewOf(CDirectDrawSurface& s) {
  PixelView v;
  v.bits = s.Lock();
  v.width = s.GetWidth();
  v.height = s.GetHeight();
  v.pitch = s.GetPitch();
  v.format = s.PixelFormatCode();
  v.bytes = BytesPerPixel(v.format);
  if (!v.bits || v.width <= 0 || v.height <= 0 || v.bytes == 0) v.bits = nullptr;
  return v;
}

// A plane byte at (x, y), with a plane of another size answering 0 outside itself.
inline uint8_t PlaneByte(const AlphaPlane& plane, int x, int y) {
  const uint8_t* row = plane.RowTable(y);
  return (row && x >= 0 && x < plane.Width()) ? row[x] : 0;
}

// Effect arguments that index 256-entry tables are kept within 0..255.
inline int ClampByte(int v) { return std::clamp(v, 0, 255); }
