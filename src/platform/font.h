// The font rasteriser: monochrome glyphs at a GDI height and weight, placed as GDI places them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a LOGFONT of the engine asks for. The face name is CP932, as the engine keeps it.
struct FontRequest {
  std::string face;
  int32_t height = 20;     // GDI cell height in pixels (ascent + descent)
  int32_t weight = 400;    // GDI weight; 600 and above is drawn bold
  int32_t escapement = 0;  // tenths of a degree, counter-clockwise
  friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// An 8-bit image the rasteriser draws into (one byte per pixel, rows of `pitch` bytes).
struct GlyphTarget {
  uint8_t* pixels = nullptr;
  int32_t pitch = 0;
  int32_t width = 0;
  int32_t height = 0;
};

class FontRasteriser {
 public:
  virtual ~FontRasteriser() = default;

  // Draws one CP932 character (1 or 2 bytes) with the character cell's top-left at (x, y), as
  // TextOut with TA_TOP does: the baseline lies the font's ascent below y. Pixels with any ink
  // become `ink`; no other pixel is touched; everything outside the target is clipped.
  // Returns false when no font could be had for `request` (nothing is drawn then).
  virtual bool drawChar(const FontRequest& request, std::string_view ch, const GlyphTarget& target,
                        int32_t x, int32_t y, uint8_t ink) = 0;

  // The horizontal advance GDI would report for the character, in pixels (0 without a font).
  virtual int32_t advance(const FontRequest& request, std::string_view ch) = 0;

  // The ascent of the font `request` asks for (distance from the cell top to the baseline).
  virtual int32_t ascent(const FontRequest& request) = 0;
};

// The process-wide rasteriser: FreeType behind the face mapping of font_face_map.h.
FontRasteriser& fontRasteriser();

// A fresh FreeType rasteriser (tests; the process-wide one is one of these).
std::unique_ptr<FontRasteriser> makeFreeTypeRasteriser();

// A rasteriser that has no fonts: draws nothing and reports false (for tests of callers).
std::unique_ptr<FontRasteriser> makeNullRasteriser();

}  // namespace platform
