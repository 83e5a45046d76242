// The font page's sample: "文字のサンプル" drawn with the engine's text renderer in the looks of
// the working copy, on the message window's colour.
#include <cstring>

#include "graphics/pixel_format.h"
#include "graphics/surface.h"
#include "graphics/text_renderer.h"
#include "message/message_draw.h"
#include "platform/text_codec.h"
#include "screens/option_dialog.h"

// Paints the sample on a temporary 24-bit surface and copies it out as tightly packed R, G, B
// rows, which the dialog can show without knowing the surface. White is filled first and the
// window colour one pixel inside it, which leaves a white border. Without a renderer the result is
// just that coloured area; an area of two pixels or less either way, or a surface that cannot be
// made, gives an empty image.
platform::DialogImage DrawFontSample(CTextRenderer* renderer, const SystemData& s, int32_t width, int32_t height) {
  platform::DialogImage image;
  if (width <= 2 || height <= 2) return image;
  constexpr int kCode = 888;
  CDirectDrawSurface surface;
  if (surface.CreateSurfaceWithFormat(kCode, width, height) != 0 || !surface.HasPixels()) return image;
  surface.FillRect(0, 0, width, height, 255, 255, 255);
  surface.FillRect(1, 1, width - 2, height - 2, s.windowRed & 0xFF, s.windowGreen & 0xFF, s.windowBlue & 0xFF);
  if (renderer) {
    // One byte longer than the field, so a name that fills the field completely still ends in a
    // zero.
    char face[sizeof s.fontName + 1] = {};
    std::memcpy(face, s.fontName, sizeof s.fontName);
    renderer->SetTextFace(face);
    renderer->SetTextWeight(s.bold * 10);
    renderer->SetTextSize(24, 24);
    const std::string text = platform::sjis("文字のサンプル");
    // Every character of the text takes two bytes in CP932, so i steps by two while k counts the
    // characters; the third one stands at x = 20 + 24 × 2 = 68.
    for (size_t i = 0, k = 0; i + 1 < text.size(); i += 2, ++k) {
      const std::string ch = text.substr(i, 2);
      const int x = 20 + 24 * static_cast<int>(k);
      // The shadow, two pixels right and down, goes first so that the white character covers it.
      if (s.shadow) {
        renderer->SetTextMode(ShadowLook(s));
        renderer->SetTextColour(0, 0, 0);
        renderer->SetTextPos(x + 2, 62);
        renderer->DrawStringDC(&surface, ch.c_str());
      }
      renderer->SetTextMode(TextLook(s));
      renderer->SetTextColour(255, 255, 255);
      renderer->SetTextPos(x, 60);
      renderer->DrawStringDC(&surface, ch.c_str());
    }
  }
  image.width = width;
  image.height = height;
  image.rgb.resize(static_cast<size_t>(width) * height * 3);
  const uint8_t* bits = surface.Lock();
  for (int y = 0; y < height; ++y) {
    // Rows are found by the pitch because a surface row may be longer than its pixels.
    const uint8_t* row = bits + static_cast<ptrdiff_t>(y) * surface.GetPitch();
    for (int x = 0; x < width; ++x) {
      Rgb8 c = UnpackColour(kCode, row + x * BytesPerPixel(kCode));
      uint8_t* out = &image.rgb[(static_cast<size_t>(y) * width + x) * 3];
      out[0] = c.r;
      out[1] = c.g;
      out[2] = c.b;
    }
  }
  return image;
}
