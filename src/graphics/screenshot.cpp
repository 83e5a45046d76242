// Screenshots of surfaces in every pixel format.
#include "graphics/screenshot.h"

#include <vector>

#include "graphics/surface.h"
#include "platform/png_writer.h"

// Widens a locked surface pixel by pixel into a packed R, G, B copy, lets the optional overlay
// draw on that copy, and hands it to the PNG writer, so the surface keeps its own pixels.
bool WriteSurfacePng(CDirectDrawSurface& surface, const std::filesystem::path& path, ScreenshotOverlay drawOver) {
  const uint8_t* pixels = surface.Lock();
  int code = surface.PixelFormatCode();
  int bpp = BytesPerPixel(code);
  int w = surface.GetWidth(), h = surface.GetHeight();
  if (!pixels || bpp == 0 || w <= 0 || h <= 0) return false;
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    // Source rows may be padded: 5 pixels of 565 take 10 bytes but have a pitch of 16.
    const uint8_t* s = pixels + static_cast<size_t>(y) * surface.GetPitch();
    uint8_t* d = rgb.data() + static_cast<size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      Rgb8 c = UnpackColour(code, s + x * bpp);
      d[3 * x] = c.r;
      d[3 * x + 1] = c.g;
      d[3 * x + 2] = c.b;
    }
  }
  if (drawOver) drawOver(rgb.data(), w, h, static_cast<size_t>(w) * 3);
  return platform::writePngRgb(path, w, h, rgb.data(), static_cast<size_t>(w) * 3);
}
