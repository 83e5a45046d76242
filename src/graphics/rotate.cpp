// Rotate: the whole-destination walk per pixel size, for surfaces and alpha planes.
#include "graphics/rotate.h"

#include <algorithm>
#include <cstring>

#include "app/error_log.h"
#include "graphics/geometric_access.h"
#include "graphics/rotate_walk.h"

namespace {

// Copies source pixels of kBytes bytes to every destination pixel whose position lands inside.
template <int kBytes>
void RotatePixels(uint8_t* dst, int dstW, int dstH, int dstPitch, const uint8_t* src, int srcW, int srcH,
                  int srcPitch, const RotateWalk& walk) {
  // Exclusive limits in 16.16: a source 640 wide gives 41943040, so a u of 41943039 still reads
  // column 639.
  const int64_t uLimit = static_cast<int64_t>(srcW) << 16, vLimit = static_cast<int64_t>(srcH) << 16;
  for (int y = 0; y < dstH; ++y) {
    // Each row starts from the walk's origin instead of where the previous row ended, so the steps
    // taken along x never carry over.
    int64_t u = walk.u0 + y * walk.uStepY, v = walk.v0 + y * walk.vStepY;
    uint8_t* out = dst + static_cast<ptrdiff_t>(y) * dstPitch;
    for (int x = 0; x < dstW; ++x, u += walk.uStepX, v += walk.vStepX, out += kBytes) {
      // Tested before the shift, since a u of -1 would shift to column -1. A skipped pixel keeps
      // its old contents, while the loop header still advances u, v and out together.
      if (u < 0 || u >= uLimit || v < 0 || v >= vLimit) continue;
      const uint8_t* in = src + static_cast<ptrdiff_t>(v >> 16) * srcPitch + static_cast<ptrdiff_t>(u >> 16) * kBytes;
      std::memcpy(out, in, kBytes);
    }
  }
}

// Turns the runtime pixel size into a template argument, so the innermost copy has a constant
// length. Other sizes draw nothing.
void RotateBytes(int bytes, uint8_t* dst, int dstW, int dstH, int dstPitch, const uint8_t* src, int srcW, int srcH,
                 int srcPitch, const RotateWalk& walk) {
  switch (bytes) {
    case 1: RotatePixels<1>(dst, dstW, dstH, dstPitch, src, srcW, srcH, srcPitch, walk); break;
    case 2: RotatePixels<2>(dst, dstW, dstH, dstPitch, src, srcW, srcH, srcPitch, walk); break;
    case 3: RotatePixels<3>(dst, dstW, dstH, dstPitch, src, srcW, srcH, srcPitch, walk); break;
    case 4: RotatePixels<4>(dst, dstW, dstH, dstPitch, src, srcW, srcH, srcPitch, walk); break;
    default: break;
  }
}

}  // namespace

int Rotate(CDirectDrawSurface& dst, int dx, int dy, int cx, int cy, CDirectDrawSurface& source, int angle,
           float zoom) {
  const PixelView d = ViewOf(dst), s = ViewOf(source);
  RotateWalk walk;
  // Both sides must share a pixel size (they always share the display's format).
  if (!d || !s || d.bytes != s.bytes || !walk.Init(dx, dy, cx, cy, angle, zoom)) return 0;
  RotateBytes(d.bytes, d.bits, d.width, d.height, d.pitch, s.bits, s.width, s.height, s.pitch, walk);
  // Marked whole because the walk does not record which pixels it wrote.
  dst.AddDirtyRect(0, 0, d.width, d.height);
  if (d.format != kFormatDib) {
    // The cap keeps the conversion to int defined: 2.0e9 fits below 2147483647, while a larger
    // zoom might not.
    Log("angle %d width %d height %d m %d", angle, d.width, d.height, static_cast<int>(std::min(zoom, 2.0e9f)));
  }
  return 0;
}

int RotatePlane(AlphaPlane& dst, int dx, int dy, int cx, int cy, const AlphaPlane& source, int angle, float zoom) {
  RotateWalk walk;
  if (!dst.IsAllocated() || !source.IsAllocated() || !walk.Init(dx, dy, cx, cy, angle, zoom)) return 0;
  // The width doubles as the pitch on both sides, so plane rows are taken as packed without
  // padding.
  RotatePixels<1>(dst.Buffer(), dst.Width(), dst.Height(), dst.Width(), source.Buffer(), source.Width(),
                  source.Height(), source.Width(), walk);
  return 0;
}
