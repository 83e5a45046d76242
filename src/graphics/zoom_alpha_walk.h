// The clipped 16.16 walk of ZoomAlphaBlt: four samples per destination pixel handed to a per-format kernel.
#pragma once
#include <algorithm>
#include <cstdint>

#include "graphics/alpha_plane.h"
#include "graphics/clip.h"
#include "graphics/geometric_access.h"
#include "graphics/zoom_alpha_kernels.h"

template <typename Kernel>
inline void ZoomRows(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
              const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  const int planeStride = srcPlane.Width();
  uint32_t posY = static_cast<uint32_t>(c.offY) * stepY;
  for (int row = 0; row < c.h; ++row, posY += stepY) {
    const int v = static_cast<int>(posY >> 16);
    const int fy = (posY >> 8) & 255;
    const uint8_t* srcRow = s.row(v);
    const uint8_t* alphaRow = srcPlane.Buffer() + static_cast<ptrdiff_t>(v) * planeStride;
    uint8_t* out = d.at(c.x, c.y + row);
    uint8_t* plane = dstPlane ? dstPlane->RowTable(c.y + row) : nullptr;
    if (plane) plane += c.x;
    uint32_t posX = static_cast<uint32_t>(c.offX) * stepX;
    for (int col = 0; col < c.w; ++col, posX += stepX, out += Kernel::kBytes) {
      const int u = static_cast<int>(posX >> 16);
      const int fx = (posX >> 8) & 255;
      ZoomSample sample;
      sample.tl = srcRow + static_cast<ptrdiff_t>(u) * Kernel::kBytes;
      sample.pitch = s.pitch;
      const uint8_t* a = alphaRow + u;
      sample.aTL = a[0];
      sample.aTR = a[1];
      sample.aBL = a[planeStride];
      sample.aBR = a[planeStride + 1];
      sample.fx = fx;
      sample.fy = fy;
      int alpha = 0;
      if (!Kernel::Blend(sample, out, &alpha)) continue;
      if (plane) plane[col] = static_cast<uint8_t>(std::min(255, plane[col] + alpha));
    }
  }
}

// The scalar form of the 888 / 8888 / DIB kernel; bytes is 3 or 4.
inline void ZoomRowsBytes(int bytes, const PixelView& d, AlphaPlane* dstPlane, const PixelView& s,
                          const AlphaPlane& srcPlane, const ClipResult& c, uint32_t stepX, uint32_t stepY) {
  if (bytes == 4) {
    ZoomRows<ZoomKernelBytes<4>>(d, dstPlane, s, srcPlane, c, stepX, stepY);
  } else {
    ZoomRows<ZoomKernelBytes<3>>(d, dstPlane, s, srcPlane, c, stepX, stepY);
  }
}

// The SSE2 forms of the 565, 555, 8888 and 3-byte (888 and DIB) kernels, 8 pixels a step (same
// results as ZoomKernel565, ZoomKernel555 and ZoomKernelBytes<4> and <3>). They read what the
// scalar forms read (the 3-byte form 8 bytes at each sample), so any source width will do.
void ZoomRows565Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY);
void ZoomRows555Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY);
void ZoomRows8888Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                      const ClipResult& c, uint32_t stepX, uint32_t stepY);
void ZoomRows888Sse2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY);

// The AVX2 forms of the 565 and 555 kernels, 16 pixels a step (same results as ZoomKernel565
// and ZoomKernel555). They read four bytes of the plane at each sample, so the source is at
// least 4 pixels wide.
void ZoomRows565Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY);
void ZoomRows555Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY);

// The AVX2 forms of the 8888 and the 3-byte (888 and DIB) kernels (same results as
// ZoomKernelBytes<4> and <3>); the source is at least 4 pixels wide.
void ZoomRows8888Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                      const ClipResult& c, uint32_t stepX, uint32_t stepY);
void ZoomRows888Avx2(const PixelView& d, AlphaPlane* dstPlane, const PixelView& s, const AlphaPlane& srcPlane,
                     const ClipResult& c, uint32_t stepX, uint32_t stepY);
