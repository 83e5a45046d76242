// Small drawing steps the transitions share: whole-screen copies and blends, the 24-bit work
// buffers of the feedback effects, and the pixel-size dispatch of the warps.
#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "graphics/alpha_plane.h"
#include "graphics/surface.h"

class CArchive;

namespace transition_pixels {

// `destination` becomes a plain copy of the whole `source` (clipped to both).
void CopyWhole(CDirectDrawSurface* destination, CDirectDrawSurface* source);

// The rectangle of `destination` becomes `first` (same place) weighted 255 − alpha and `second`
// at (sx, sy) weighted alpha: a copy of `first` at 0, of `second` at 255, else CrossFade.
void Blend(CDirectDrawSurface& destination, int x, int y, int w, int h, CDirectDrawSurface& first,
           CDirectDrawSurface& second, int sx, int sy, int alpha);

// `work` remade as a fresh surface of the given size in the display's pixel format.
void RemakeWork(CDirectDrawSurface& work, int width, int height);
// A screen-size 24-bit buffer (a DIB-form surface); false when it cannot be made.
bool MakeDibBuffer(CDirectDrawSurface& buffer, int width, int height);
// A 24-bit buffer shown on a surface of any format (converted; the whole surface marked dirty).
void ShowDib(CDirectDrawSurface* destination, CDirectDrawSurface& buffer);
// A surface of any format copied into a 24-bit buffer of the same size.
void FillDib(CDirectDrawSurface& buffer, CDirectDrawSurface* source);

// A mask picture's blue bytes as a plane; an absent or unreadable picture leaves an empty
// plane (which reads as 0 everywhere).
void LoadMask(AlphaPlane& plane, const char* name, CArchive* archive);

// Runs fn(std::integral_constant<int, bytes>) for 2, 3 or 4 bytes per pixel.
template <typename Fn>
bool WithPixelBytes(int bytes, Fn&& fn) {
  switch (bytes) {
    case 2:
      fn(std::integral_constant<int, 2>{});
      return true;
    case 3:
      fn(std::integral_constant<int, 3>{});
      return true;
    case 4:
      fn(std::integral_constant<int, 4>{});
      return true;
    default:
      return false;
  }
}

template <int kBytes>
inline void CopyPixel(uint8_t* out, const uint8_t* in) {
  std::memcpy(out, in, kBytes);
}

// Two neighbouring pixels of one row at once.
template <int kBytes>
inline void CopyPair(uint8_t* out, const uint8_t* in) {
  std::memcpy(out, in, 2 * kBytes);
}

// Whether two surfaces can be read pixel for pixel by a warp of a w × h screen.
bool SameScreen(const CDirectDrawSurface& a, const CDirectDrawSurface& b, int w, int h);

}  // namespace transition_pixels
