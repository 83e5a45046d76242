// The save thumbnail: the recorded scene composed with its highlight masks turned white and
// its window layers, shrunk to 128 × 96.
#include <cstring>
#include <vector>

#include "graphics/compose.h"
#include "graphics/pixel_format.h"
#include "graphics/surface.h"
#include "persist/save_files.h"
#include "state/game_data.h"

namespace {

// Builds a saved scene's small preview by drawing it off screen at 800 × 600 and reducing the
// result. MakeThumbnail composes the prepared layers with a callback that whitens highlighted
// ones, then draws the window layers over them. ToBgr turns the surface's own pixel format into
// plain B, G, R rows, and ShrinkToThumbnail works on those rows alone, without knowing about
// surfaces.
constexpr int kWidth = 800, kHeight = 600;
constexpr int kStretchWidth = 640, kStretchHeight = 480;
// Ties the sizes together: 640 / 5 = 128 and 480 / 5 = 96, so the stretch size, the block and the
// thumbnail size must change together.
constexpr int kBlock = 5;

// The picture's pixels as 24-bit B, G, R rows (black where the surface has none).
std::vector<uint8_t> ToBgr(const CDirectDrawSurface& surface) {
  std::vector<uint8_t> out(size_t{kWidth} * kHeight * 3, 0);
  const uint8_t* pixels = surface.Lock();
  // A surface without pixels or smaller than the picture gives the zero-filled buffer, still full
  // size, so the shrinking step can read it like a normal one.
  if (!pixels || surface.GetWidth() < kWidth || surface.GetHeight() < kHeight) return out;
  const int code = surface.PixelFormatCode();
  const int bpp = BytesPerPixel(code);
  for (int y = 0; y < kHeight; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * surface.GetPitch();
    uint8_t* o = out.data() + static_cast<size_t>(y) * kWidth * 3;
    for (int x = 0; x < kWidth; ++x, o += 3) {
      Rgb8 c = UnpackColour(code, row + static_cast<size_t>(x) * bpp);
      o[0] = c.b;
      o[1] = c.g;
      o[2] = c.r;
    }
  }
  return out;
}

}  // namespace

void ShrinkToThumbnail(const uint8_t* bgr, uint8_t (&out)[kThumbnailHeight][kThumbnailPitch]) {
  // The nearest-pixel stretch into the top-left 640 × 480, then the 5 × 5 means.
  std::vector<uint8_t> stretched(size_t{kStretchWidth} * kStretchHeight * 3);
  for (int y = 0; y < kStretchHeight; ++y) {
    // Rounds down, so the last row 479 reads source row 598 and the last column 639 reads source
    // column 798, both inside the picture.
    const int sy = y * kHeight / kStretchHeight;
    for (int x = 0; x < kStretchWidth; ++x) {
      const int sx = x * kWidth / kStretchWidth;
      std::memcpy(&stretched[(static_cast<size_t>(y) * kStretchWidth + x) * 3],
                  bgr + (static_cast<size_t>(sy) * kWidth + sx) * 3, 3);
    }
  }
  for (int r = 0; r < kThumbnailHeight; ++r) {
    for (int c = 0; c < kThumbnailWidth; ++c) {
      for (int byte = 0; byte < 3; ++byte) {
        int sum = 0;
        for (int dy = 0; dy < kBlock; ++dy) {
          const uint8_t* row = &stretched[(static_cast<size_t>(kBlock * r + dy) * kStretchWidth + kBlock * c) * 3];
          for (int dx = 0; dx < kBlock; ++dx) sum += row[dx * 3 + byte];
        }
        // The sum is at most 25 × 255 = 6375, and the mean drops its fraction.
        out[r][c * 3 + byte] = static_cast<uint8_t>(sum / (kBlock * kBlock));
      }
    }
  }
}

void CSaveFiles::MakeThumbnail(uint8_t (&out)[kThumbnailHeight][kThumbnailPitch]) {
  std::memset(out, 0, sizeof out);
  if (!m_services.data || !m_services.pictures) return;
  CGameData& data = *m_services.data;
  SaveImage& image = data.saveImage;
  PictureTable& pictures = *m_services.pictures;
  CDirectDrawSurface scene;
  if (scene.CreateSurface(kWidth, kHeight) != 0 || !scene.HasPixels()) {
    ShrinkToThumbnail(ToBgr(scene).data(), out);
    return;
  }
  // A layer whose picture names a highlight mask: white over the whole picture through the
  // mask, so the mask's bright parts turn white.
  CArchive* archive = m_services.pictArchive;
  const HighlightTable& highlights = data.tables.highlights;
  LayerDrawn whiten = [&](CDirectDrawSurface& target, const Layer& layer) {
    // strnlen bounds the read by the field's size, so a name that fills the whole field needs no
    // terminator.
    const char* mask = highlights.FindHighlightMask(std::string_view(layer.name, strnlen(layer.name, sizeof layer.name)));
    if (!mask || !*mask) return;
    CDirectDrawSurface white;
    if (white.CreateSurface(kWidth, kHeight) != 0 || !white.HasPixels()) return;
    white.FillRect(0, 0, kWidth, kHeight, 255, 255, 255);
    // The mask becomes the alpha of an all-white surface, so it decides only where the white
    // shows. If it cannot be loaded, the layer stays as it was drawn.
    if (white.Alpha().LoadFromPicture(mask, archive) != 0) return;
    target.Blt(0, 0, kWidth, kHeight, &white, 0, 0, 2);
  };
  Compose(scene, image.prepared, pictures, archive, nullptr, whiten);
  WindowLayers windows;
  windows.layers = image.windowLayers;
  windows.order = image.windowOrder;
  windows.windowShown = data.systemData.windowShown;
  // Drawn after Compose has finished, so the windows lie over the scene and the whitening callback
  // has already done its work.
  DrawWindowLayers(scene, windows, pictures);
  ShrinkToThumbnail(ToBgr(scene).data(), out);
}
