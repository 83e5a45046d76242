// The text renderer: clamps, the advance walk, the looks' formulas, the writers and clipping.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/direct_draw_manager.h"
#include "graphics/surface.h"
#include "graphics/text_renderer.h"
#include "platform/text_codec.h"

namespace {

// A font whose every character is a solid block: as wide as the height for double-byte
// characters, half as wide for single bytes, and as tall as the height, from the cell top-left.
class BlockFont : public platform::FontRasteriser {
 public:
  // Records the requested height, then paints the block, checking each pixel against the target's
  // bounds because a block may start or end outside it.
  bool drawChar(const platform::FontRequest& request, std::string_view ch, const platform::GlyphTarget& t, int32_t x,
                int32_t y, uint8_t ink) override {
    heights.push_back(request.height);
    int w = ch.size() == 2 ? request.height : request.height / 2;
    for (int r = 0; r < request.height; ++r)
      for (int c = 0; c < w; ++c)
        if (x + c >= 0 && y + r >= 0 && x + c < t.width && y + r < t.height) t.pixels[(y + r) * t.pitch + x + c] = ink;
    return true;
  }
  // Gives the same width that drawChar paints, so measured and painted sizes agree.
  int32_t advance(const platform::FontRequest& request, std::string_view ch) override {
    return ch.size() == 2 ? request.height : request.height / 2;
  }
  int32_t ascent(const platform::FontRequest& request) override { return request.height; }
  // One entry for each character drawn, which lets tests see the height the renderer asked for, or
  // that it asked for nothing.
  std::vector<int> heights;
};

struct Canvas {
  explicit Canvas(int code, int w = 64, int h = 40) {
    // CreateSurface is given only a size, so the format has to be set on the manager first. It
    // stays set there after the canvas is gone.
    DirectDrawManager().SetPixelFormatCode(code);
    EXPECT_EQ(surface.CreateSurface(w, h), 0);
  }
  uint8_t* Pixel(int x, int y) {
    return surface.Lock() + y * surface.GetPitch() + x * BytesPerPixel(surface.PixelFormatCode());
  }
  // For 16-bit formats this returns the widened channels, so a stored 255 reads back as 248, or
  // 252 for the green of 565.
  Rgb8 Colour(int x, int y) { return UnpackColour(surface.PixelFormatCode(), Pixel(x, y)); }
  uint8_t Plane(int x, int y) { return surface.RowTable(y)[x]; }
  void FillPlane(uint8_t v) { surface.Alpha().FillAll(v); }
  void Fill(int r, int g, int b) {
    uint32_t v = PackColour(surface.PixelFormatCode(), r, g, b);
    int n = BytesPerPixel(surface.PixelFormatCode());
    for (int y = 0; y < surface.GetHeight(); ++y)
      for (int x = 0; x < surface.GetWidth(); ++x) std::memcpy(Pixel(x, y), &v, n);
  }
  int InkedPlane() {
    int n = 0;
    for (int y = 0; y < surface.GetHeight(); ++y)
      for (int x = 0; x < surface.GetWidth(); ++x) n += Plane(x, y) != 0;
    return n;
  }
  CDirectDrawSurface surface;
};

struct Fixture : ::testing::Test {
  Fixture() : renderer(&font) { renderer.Initialize(); }
  // Declared before the renderer, which keeps a pointer to it: members are built in this order and
  // destroyed in reverse, so the font outlives its user.
  BlockFont font;
  CTextRenderer renderer;
};

using TextRenderer = Fixture;

TEST_F(TextRenderer, SettersClamp) {
  renderer.SetTextColour(-5, 300, 128);
  EXPECT_EQ(renderer.ColourR(), 0);
  EXPECT_EQ(renderer.ColourG(), 255);
  EXPECT_EQ(renderer.ColourB(), 128);
  renderer.SetTextSize(-1, -2);
  EXPECT_EQ(renderer.Advance(), 0);
  EXPECT_EQ(renderer.Height(), 0);
  // Weights are given in hundreds and capped: 4 becomes 400, while 15 would be 1500 and stops at
  // 1000.
  renderer.SetTextWeight(-3);
  EXPECT_EQ(renderer.Weight(), 0);
  renderer.SetTextWeight(15);
  EXPECT_EQ(renderer.Weight(), 1000);
  renderer.SetTextWeight(4);
  EXPECT_EQ(renderer.Weight(), 400);
  renderer.SetTextMode(9);
  EXPECT_EQ(renderer.TextMode(), 6);
  renderer.SetTextMode(-1);
  EXPECT_EQ(renderer.TextMode(), 0);
  std::string longFace(400, 'a');
  renderer.SetTextFace(longFace.c_str());
  EXPECT_EQ(renderer.Face().size(), 259u);
}

TEST_F(TextRenderer, EmptyStringDrawsNothingAndKeepsState) {
  Canvas canvas(kFormat8888);
  renderer.SetTextPos(3, 4);
  EXPECT_EQ(renderer.DrawString(&canvas.surface, ""), 1);
  EXPECT_EQ(canvas.InkedPlane(), 0);
  EXPECT_TRUE(font.heights.empty());
  EXPECT_EQ(renderer.PosX(), 3);
  EXPECT_EQ(renderer.PosY(), 4);
}

TEST_F(TextRenderer, SingleBytesStepHalfTheAdvance) {
  struct Case {
    // In the mixed text the literal is split before the B, because B is a hex digit and would
    // otherwise be read as part of the escape \xa0.
    const char* text;
    std::vector<int> starts;
  } cases[] = {{"AB", {0, 10}}, {"\x82\xa0\x82\xa2", {0, 20}}, {"A\x82\xa0" "B", {0, 10, 30}}};
  for (const Case& c : cases) {
    Canvas canvas(kFormat8888, 80, 24);
    // An advance of 20 with a height of 4 makes the ink narrower than the step, so neighbouring
    // characters never touch. In the mixed text A steps 10, the double-byte character steps 20,
    // and B starts at 30.
    renderer.SetTextSize(20, 4);
    renderer.SetTextPos(0, 0);
    renderer.DrawString(&canvas.surface, c.text);
    // A 4-pixel font: single bytes ink 2 columns, double bytes 4, each from its start.
    std::vector<int> starts;
    // A start is an inked column whose left neighbour is blank, which works because of the gaps
    // between characters.
    for (int x = 0; x < 80; ++x)
      if (canvas.Plane(x, 0) && (x == 0 || !canvas.Plane(x - 1, 0))) starts.push_back(x);
    EXPECT_EQ(starts, c.starts) << c.text;
    // The walk along the string does not move the stored position.
    EXPECT_EQ(renderer.PosX(), 0);
  }
}

TEST_F(TextRenderer, ModesOneFiveAndSixDrawNothing) {
  for (int mode : {1, 5, 6}) {
    Canvas canvas(kFormat8888);
    renderer.SetTextMode(mode);
    renderer.DrawString(&canvas.surface, "A");
    EXPECT_EQ(canvas.InkedPlane(), 0) << mode;
  }
}

TEST_F(TextRenderer, PlainWritesPackedColourPerFormat) {
  struct Case {
    int code;
    uint32_t value;
  } cases[] = {{kFormat555, (200u >> 3) << 10 | (100u >> 3) << 5 | 50u >> 3},
               {kFormat565, (200u >> 3) << 11 | (100u >> 2) << 5 | 50u >> 3},
               {kFormat888, 200u << 16 | 100u << 8 | 50u},
               {kFormatDib, 200u << 16 | 100u << 8 | 50u},
               {kFormat8888, 200u << 16 | 100u << 8 | 50u}};
  for (const Case& c : cases) {
    Canvas canvas(c.code);
    renderer.SetTextColour(200, 100, 50);
    renderer.SetTextPos(2, 3);
    renderer.DrawString(&canvas.surface, "\x82\xa0");
    uint8_t* p = canvas.Pixel(2, 3);
    // Starting from zero and copying only the pixel's own bytes keeps the neighbouring pixel out
    // of the comparison in the two- and three-byte formats.
    uint32_t v = 0;
    std::memcpy(&v, p, BytesPerPixel(c.code));
    EXPECT_EQ(v, c.value) << c.code;
    EXPECT_EQ(canvas.Plane(2, 3), 255) << c.code;
    EXPECT_EQ(canvas.Plane(1, 3), 0) << c.code;
    EXPECT_EQ(canvas.Plane(2, 3 + 20), 0) << c.code;  // below the 20-pixel cell
  }
}

// On a transparent pixel the text colour is stored whole and the coverage goes into the plane. On
// an opaque one the plane stays at 255 and the colour itself is mixed with what was there.
TEST_F(TextRenderer, AntialiasedCoverageOnTransparentAndOpaquePixels) {
  Canvas canvas(kFormat8888);
  renderer.SetTextMode(CTextRenderer::kAntialiased);
  renderer.SetTextColour(10, 20, 30);
  renderer.SetTextPos(4, 4);
  renderer.DrawString(&canvas.surface, "\x82\xa0");
  // Inside the block K = 8: full coverage. On its top edge N, NE and NW are blank and the
  // E–W pair lifts K to 6: P = (255 × 6 + 2040) >> 4 = 223.
  EXPECT_EQ(canvas.Plane(10, 10), 255);
  EXPECT_EQ(canvas.Plane(10, 4), 223);
  EXPECT_EQ(canvas.Colour(10, 4), (Rgb8{10, 20, 30}));
  EXPECT_EQ(canvas.Colour(10, 10), (Rgb8{10, 20, 30}));
  // The top-left corner: C, S, E and SE only; SE is not counted, so K = 3.
  EXPECT_EQ(canvas.Plane(4, 4), (255 * 3 + 2040) >> 4);
  EXPECT_EQ(canvas.Plane(3, 4), 0);

  Canvas opaque(kFormat8888);
  opaque.FillPlane(255);
  opaque.Fill(200, 200, 200);
  renderer.DrawString(&opaque.surface, "\x82\xa0");
  EXPECT_EQ(opaque.Plane(10, 4), 255);
  // s = 255 × (255 − 223) / 255 = 32; channel = (200 × 32 + 10 × 223) / 255.
  EXPECT_EQ(opaque.Colour(10, 4).r, (200 * 32 + 10 * 223) / 255);
}

TEST_F(TextRenderer, AntialiasedSixteenBitWidensBlendsAndNarrows) {
  Canvas canvas(kFormat565);
  canvas.FillPlane(255);
  canvas.Fill(255, 255, 255);
  renderer.SetTextMode(CTextRenderer::kAntialiased);
  renderer.SetTextColour(0, 0, 0);
  renderer.SetTextPos(4, 4);
  renderer.DrawString(&canvas.surface, "\x82\xa0");
  // White widens to 248/252/248; at P = 223, s = 32: 248 × 32 / 255 = 31 → 31 >> 3 = 3.
  Rgb8 c = canvas.Colour(10, 4);
  // Colour widens the narrowed channels again: red 31 >> 3 = 3 reads as 24, and green 31 >> 2 = 7
  // reads as 28.
  EXPECT_EQ(c.r, (248 * 32 / 255) >> 3 << 3);
  EXPECT_EQ(c.g, (252 * 32 / 255) >> 2 << 2);
}

TEST_F(TextRenderer, OutlinedLooksPutADarkRimAroundTheText) {
  for (int mode : {CTextRenderer::kOutlined, CTextRenderer::kOutlinedAntialiased}) {
    Canvas canvas(kFormat888);
    renderer.SetTextMode(mode);
    renderer.SetTextColour(255, 255, 255);
    renderer.SetTextPos(10, 10);
    renderer.DrawString(&canvas.surface, "A");  // a 10 × 20 block
    EXPECT_EQ(canvas.Colour(14, 20), (Rgb8{255, 255, 255})) << mode;
    EXPECT_EQ(canvas.Plane(14, 20), 255) << mode;
    // The column left of the block: samples at doubled x 6 and 7 are two steps and one step from
    // the ink (black and grey) — a dark rim that is inside the 2 × advance cell only on the right.
    EXPECT_EQ(canvas.Plane(9, 20), 0) << mode;  // outside the cell
    Rgb8 rim = canvas.Colour(20, 20);
    EXPECT_LT(rim.r, 128) << mode;
    EXPECT_GT(canvas.Plane(20, 20), 0) << mode;
    // At double size the ink is 20 samples wide, so pixel 20 holds the samples one and two steps
    // past it, which form the rim, while pixel 22 holds those five and six steps past and stays
    // blank.
    EXPECT_EQ(canvas.Plane(22, 20), 0) << mode;  // beyond the rim
  }
}

TEST_F(TextRenderer, DoubledLooksAskForTwiceTheHeight) {
  Canvas canvas(kFormat8888);
  renderer.SetTextSize(20, 16);
  for (int mode : {0, 2, 3, 4}) {
    // The font is shared by the passes, so without this the count below would include the earlier
    // modes' characters.
    font.heights.clear();
    renderer.SetTextMode(mode);
    renderer.DrawString(&canvas.surface, "A");
    ASSERT_EQ(font.heights.size(), 1u);
    EXPECT_EQ(font.heights[0], mode == 0 ? 16 : 32) << mode;
    EXPECT_EQ(renderer.Height(), 16);
  }
}

// From x = 10 a 30-pixel canvas has room for just one 20-pixel character of the three. Writing
// past column 29 would show up at the left of the next row, which the loop checks along with
// everything below row 19.
TEST_F(TextRenderer, RightEdgeCutsTheStringWithoutSpilling) {
  for (int code : {kFormat565, kFormat888, kFormat8888, kFormatDib}) {
    for (int mode : {0, 2, 3, 4}) {
      Canvas canvas(code, 30, 40);
      renderer.SetTextMode(mode);
      renderer.SetTextPos(10, 0);
      renderer.DrawString(&canvas.surface, "\x82\xa0\x82\xa0\x82\xa0");
      EXPECT_GT(canvas.Plane(29, 5), 0) << code << " " << mode;
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x) {
          if (y < 20 && x >= 10) continue;
          ASSERT_EQ(canvas.Plane(x, y), 0) << code << " " << mode << " at " << x << "," << y;
          ASSERT_EQ(canvas.Colour(x, y), Rgb8{}) << code << " " << mode << " at " << x << "," << y;
        }
    }
  }
}

TEST_F(TextRenderer, DeviceContextLooksLeaveThePlaneAlone) {
  for (int mode : {0, 2, 3, 4}) {
    Canvas canvas(kFormat8888);
    canvas.Fill(0, 0, 255);
    renderer.SetTextMode(mode);
    renderer.SetTextColour(255, 255, 0);
    renderer.SetTextPos(8, 8);
    renderer.DrawStringDC(&canvas.surface, "\x82\xa0");
    EXPECT_EQ(canvas.Colour(16, 16), (Rgb8{255, 255, 0})) << mode;
    EXPECT_EQ(canvas.InkedPlane(), 0) << mode;
  }
  // Mode 2 blends the background by K / 8: the top edge has K = 6.
  Canvas canvas(kFormat8888);
  canvas.Fill(0, 0, 255);
  renderer.SetTextMode(CTextRenderer::kAntialiased);
  renderer.DrawStringDC(&canvas.surface, "\x82\xa0");
  // The yellow text and blue background are mixed in eighths: red and green give 255 × 6 >> 3 =
  // 191, and the remaining blue 255 × 2 >> 3 = 63.
  EXPECT_EQ(canvas.Colour(16, 8), (Rgb8{255 * 6 >> 3, 255 * 6 >> 3, 255 * 2 >> 3}));
  // Mode 3 rings the glyph in black just outside it.
  Canvas ring(kFormat8888);
  ring.Fill(0, 0, 255);
  renderer.SetTextMode(CTextRenderer::kOutlined);
  renderer.DrawStringDC(&ring.surface, "\x82\xa0");
  // The text starts at x = 8, so the ring here lies left of the cell, where DrawString leaves its
  // outlined text without a rim.
  EXPECT_EQ(ring.Colour(7, 16), Rgb8{});
  EXPECT_EQ(ring.Colour(5, 16), (Rgb8{0, 0, 255}));
}

// The word-at-a-time outline classes and ink box against a plain per-pixel reference.
TEST(TextWorkImages, OutlineClassesAndInkBoxMatchThePlainForm) {
  TextWorkImages work;
  work.Create();
  // A fixed seed makes every run test the same images.
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 40; ++round) {
    const int w = 20 + int(next() % 120), h = 20 + int(next() % 60);
    std::fill(work.glyph.begin(), work.glyph.end(), uint8_t(round % 3 == 0 ? 1 : 0));  // stale ink around
    // Must wipe the ink left in every third round, or it would appear in the classes and widen the
    // box.
    work.Clear(w, h);
    const int density = 1 + int(next() % 20);
    // Ink stays two pixels from the border, since an outline reaches two steps out from it.
    for (int y = 2; y < h - 2; ++y)
      for (int x = 2; x < w - 2; ++x)
        if (next() % 100 < uint32_t(density)) work.GlyphRow(y)[x] = 1;
    work.BuildOutline(w, h);
    work.FindInk(w, h);
    // The reference box starts inside out so that the first inked pixel sets all four sides; right
    // and bottom lie one past the ink. With no ink right stays 0, and the box is then expected to
    // be all zeros.
    int left = w, top = h, right = 0, bottom = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (work.GlyphRow(y)[x]) left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1), bottom = y + 1;
        if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) continue;
        auto ink = [&](int dx, int dy) { return work.GlyphRow(y + dy)[x + dx] != 0; };
        // The nearest ink decides, looking only along the row and the column: on the pixel, one
        // step away, then two. A pixel whose only inked neighbour is diagonal gets kNone.
        int expect = ink(0, 0)                                                  ? TextWorkImages::kInk
                     : (ink(-1, 0) || ink(1, 0) || ink(0, -1) || ink(0, 1))   ? TextWorkImages::kGrey
                     : (ink(-2, 0) || ink(2, 0) || ink(0, -2) || ink(0, 2))   ? TextWorkImages::kEdge
                                                                               : TextWorkImages::kNone;
        ASSERT_EQ(work.MaskRow(y)[x], expect) << round << " at " << x << "," << y;
      }
    if (right == 0) left = top = 0;
    EXPECT_EQ(work.inkLeft, left) << round;
    EXPECT_EQ(work.inkTop, top) << round;
    EXPECT_EQ(work.inkRight, right) << round;
    EXPECT_EQ(work.inkBottom, bottom) << round;
  }
}

TEST(TextRendererFreeType, DrawsAKanjiInsideItsCell) {
  CTextRenderer renderer;
  renderer.Initialize();
  for (int mode : {0, 2, 3, 4}) {
    Canvas canvas(kFormat8888, 80, 60);
    renderer.SetTextMode(mode);
    renderer.SetTextPos(10, 10);
    // The text is passed as two-byte Shift-JIS. The temporary string lives until the call returns,
    // so the pointer stays valid throughout.
    renderer.DrawString(&canvas.surface, platform::sjis("漢").c_str());
    int inCell = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x) {
        bool inside = x >= 10 && x < 50 && y >= 10 && y < 30;
        if (!inside) {
          ASSERT_EQ(canvas.Plane(x, y), 0) << mode;
        }
        inCell += canvas.Plane(x, y) != 0;
      }
    // Guards against a blank result, which would pass the check that nothing lies outside the 40 ×
    // 20 cell.
    EXPECT_GT(inCell, 60) << mode;
  }
}

}  // namespace
