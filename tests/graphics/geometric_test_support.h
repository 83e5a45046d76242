// Small surfaces in every pixel format for the effect tests: make, fill, read and write pixels.
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>

#include "graphics/geometric_access.h"
#include "graphics/pixel_format.h"
#include "graphics/surface.h"

namespace fxtest {

inline constexpr int kAllFormats[] = {kFormatDib, kFormat555, kFormat565, kFormat888, kFormat8888};
// Leaves out kFormatDib, for tests of rules that DIB surfaces do not share, such as which plane
// values protect a pixel.
inline constexpr int kDisplayFormats[] = {kFormat555, kFormat565, kFormat888, kFormat8888};

// Gives null when the surface reports a non-zero result, so a returned pointer stands for a
// created surface.
inline std::unique_ptr<CDirectDrawSurface> Make(int format, int w, int h) {
  auto s = std::make_unique<CDirectDrawSurface>();
  if (s->CreateSurfaceWithFormat(format, w, h) != 0) return nullptr;
  return s;
}

inline uint32_t Get(CDirectDrawSurface& s, int x, int y) {
  const PixelView v = ViewOf(s);
  // Must start at zero, because only v.bytes bytes are copied: a two-byte pixel leaves the upper
  // half clear and compares directly with values such as 0xF800.
  uint32_t p = 0;
  std::memcpy(&p, v.at(x, y), static_cast<size_t>(v.bytes));
  return p;
}

inline void Put(CDirectDrawSurface& s, int x, int y, uint32_t p) {
  const PixelView v = ViewOf(s);
  std::memcpy(v.at(x, y), &p, static_cast<size_t>(v.bytes));
}

// Packs for the surface's own format, so one colour gives different raw values: pure red is 0xF800
// in 565.
inline uint32_t Colour(CDirectDrawSurface& s, int r, int g, int b) {
  return PackColour(s.PixelFormatCode(), static_cast<uint32_t>(r), static_cast<uint32_t>(g), static_cast<uint32_t>(b));
}

inline void Fill(CDirectDrawSurface& s, uint32_t p) {
  const PixelView v = ViewOf(s);
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x) std::memcpy(v.at(x, y), &p, static_cast<size_t>(v.bytes));
}

// A pattern that differs in every pixel and every channel (never the colour key).
inline void Pattern(CDirectDrawSurface& s) {
  const PixelView v = ViewOf(s);
  // Green is masked to 0–127 while red and blue use the full byte; pixel (1, 0) is 37, 8, 20
  // before packing.
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x) Put(s, x, y, Colour(s, (x * 37 + y * 11) & 255, (x * 5 + y * 71 + 3) & 127, (x * 13 + y * 29 + 7) & 255));
}

// Returns a reference, so tests both read and set plane bytes through it; x and y are not checked
// here.
inline uint8_t& Plane(CDirectDrawSurface& s, int x, int y) { return s.Alpha().RowTable(y)[x]; }

}  // namespace fxtest
