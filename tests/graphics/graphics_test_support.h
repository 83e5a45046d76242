// Helpers for the graphics tests: surfaces of a format filled with chosen raw pixels.
#pragma once
#include <cstdint>
#include <cstring>

#include "graphics/surface.h"

namespace gfxtest {

inline void PutRaw(CDirectDrawSurface& s, int x, int y, uint32_t raw) {
  int bpp = BytesPerPixel(s.PixelFormatCode());
  uint8_t* p = s.Lock() + static_cast<size_t>(y) * s.GetPitch() + static_cast<size_t>(x) * bpp;
  for (int i = 0; i < bpp; ++i) p[i] = static_cast<uint8_t>(raw >> (8 * i));
}

inline uint32_t GetRaw(CDirectDrawSurface& s, int x, int y) {
  int bpp = BytesPerPixel(s.PixelFormatCode());
  const uint8_t* p = s.Lock() + static_cast<size_t>(y) * s.GetPitch() + static_cast<size_t>(x) * bpp;
  uint32_t v = 0;
  for (int i = 0; i < bpp; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
  return v;
}

inline void FillRaw(CDirectDrawSurface& s, uint32_t raw) {
  for (int y = 0; y < s.GetHeight(); ++y)
    for (int x = 0; x < s.GetWidth(); ++x) PutRaw(s, x, y, raw);
}

// Restores the MMX flag's processor answer when a test ends.
struct MmxScope {
  explicit MmxScope(int flag);
  ~MmxScope();
};

}  // namespace gfxtest
