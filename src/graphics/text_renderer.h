// CTextRenderer: Shift-JIS text drawn one character at a time in four looks into surfaces.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/font.h"

class CDirectDrawSurface;

// The work images the looks share: glyph ink drawn at 1× or 2× and the outline classes of the
// outlined looks (the doubled colours follow from the class of each pixel).
struct TextWorkImages {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  // Outline classes: not near ink, inked, beside ink (grey), two steps from ink (black).
  enum Class : uint8_t { kNone = 0, kInk = 1, kGrey = 2, kEdge = 3 };
  std::vector<uint8_t> glyph;  // 1 = ink
  std::vector<uint8_t> mask;   // outline class per pixel
  // The box of the ink drawn last (half-open, glyph image coordinates; empty when no ink):
  // the writers need not look at pixels far from it.
  int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
  void FindInk(int w, int h);
  void Create();
  bool Created() const { return !glyph.empty(); }
  uint8_t* GlyphRow(int y) { return glyph.data() + static_cast<size_t>(y) * kWidth; }
  uint8_t* MaskRow(int y) { return mask.data() + static_cast<size_t>(y) * kWidth; }
  uint8_t Ink(int x, int y) const {
    return (x >= 0 && y >= 0 && x < kWidth && y < kHeight) ? glyph[static_cast<size_t>(y) * kWidth + x] : 0;
  }
  // Clears a w × h area at the top-left (clipped to the images).
  void Clear(int w, int h);
  // Classifies every pixel of the w × h area of the glyph image into the mask.
  void BuildOutline(int w, int h);
};

class CTextRenderer {
 public:
  // Looks: 0 plain, 2 antialiased, 3 outlined, 4 outlined and antialiased; 1, 5, 6 draw nothing.
  enum Mode { kPlain = 0, kAntialiased = 2, kOutlined = 3, kOutlinedAntialiased = 4 };

  // The rasteriser defaults to the platform's FreeType one; tests may pass their own.
  explicit CTextRenderer(platform::FontRasteriser* font = nullptr);

  // Creates the work images and sets the defaults (once the display is ready).
  void Initialize();

  void SetTextColour(int r, int g, int b);
  void SetTextSize(int advance, int height);
  void SetTextPos(int x, int y);
  void SetTextWeight(int level);
  void SetTextMode(int mode);
  void SetTextFace(const char* name);
  void SetEscapement(int escapement) { m_escapement = escapement; }

  // Draws into the surface and its alpha plane with the writer of the mode and the surface's
  // pixel format. Returns 1. Position, size and colour are unchanged afterwards.
  int DrawString(CDirectDrawSurface* surface, const char* text);
  // The looks as a device context shows them: drawn over the picture's pixels by the DC
  // formulas, its alpha plane untouched (the font preview). Returns 1.
  int DrawStringDC(CDirectDrawSurface* target, const char* text);

  int ColourR() const { return m_r; }
  int ColourG() const { return m_g; }
  int ColourB() const { return m_b; }
  int PosX() const { return m_x; }
  int PosY() const { return m_y; }
  int Advance() const { return m_advance; }
  int Height() const { return m_height; }
  int Weight() const { return m_weight; }
  int TextMode() const { return m_mode; }
  const std::string& Face() const { return m_face; }

  // The glyph of one character drawn into the glyph image at (at, at), at the current height
  // (doubled when `doubled`); the area cleared first is w × h. Used by the writers.
  void RenderGlyph(const char* ch, size_t length, bool doubled, int at, int w, int h);
  TextWorkImages& Work() { return m_work; }

 private:
  void DrawChar(CDirectDrawSurface* surface, const char* ch, size_t length, bool dc);

  platform::FontRasteriser* m_font;
  TextWorkImages m_work;
  std::string m_face;
  int m_weight = 400;
  int m_escapement = 0;
  int m_r = 255, m_g = 255, m_b = 255;
  int m_x = 0, m_y = 0;
  int m_advance = 20;
  int m_height = 20;
  int m_mode = 0;
};

// The writers, one family per look, instantiated for every pixel format (text_renderer_writers.cpp).
// Each draws the character already rendered into `work` within the cell (x, y, 2 × advance,
// height) of the target. Colour is 8 bits per channel.
struct TextCell {
  int x, y, advance, height;
  int r, g, b;
};
void WriteTextCell(CDirectDrawSurface* surface, TextWorkImages& work, const TextCell& cell, int mode);
void WriteTextCellDC(CDirectDrawSurface* surface, TextWorkImages& work, const TextCell& cell, int mode);
// The antialiasing count of the looks: K (0…8) of the sample at x of the middle row, from the
// rows above and below (any nonzero byte is set). The caller keeps x ± 1 inside the rows.
inline int CoverageK(const uint8_t* up, const uint8_t* mid, const uint8_t* down, int x) {
  const int c = mid[x] != 0;
  const int n = up[x] != 0, so = down[x] != 0, e = mid[x + 1] != 0, w = mid[x - 1] != 0;
  const int ne = up[x + 1] != 0, nw = up[x - 1] != 0, se = down[x + 1] != 0, sw = down[x - 1] != 0;
  return c + n + so + e + w + ne + sw + (((nw & se) | (n & so) | (e & w) | (ne & sw)) & c);
}
