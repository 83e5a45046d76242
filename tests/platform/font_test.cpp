// The font rasteriser and the face mapping: sizes, placement, weight, aliases and fallbacks.
#include <gtest/gtest.h>

#include <vector>

#include "platform/font.h"
#include "platform/font_face_map.h"
#include "platform/text_codec.h"

namespace {

using platform::FontRequest;
using platform::sjis;

// Image is a one-byte-per-pixel canvas: the rasteriser draws into it through target(), and inked()
// and box() then measure what arrived. The view from target() points into pixels, so the Image has
// to outlive each draw. The first tests resolve Windows face names to font families and files, and
// the later ones draw single characters with a FontRequest and judge height, weight and clipping
// by the ink. Face names and characters outside ASCII go through sjis() first, because the font
// calls take that encoding.
struct Image {
  explicit Image(int w, int h) : width(w), height(h), pixels(size_t(w) * h, 0) {}
  platform::GlyphTarget target() { return {pixels.data(), width, width, height}; }
  int inked() const {
    int n = 0;
    for (uint8_t p : pixels) n += p != 0;
    return n;
  }
  // Bounding box of the ink: left, top, right, bottom (exclusive); all 0 when blank.
  std::array<int, 4> box() const {
    // The box starts inside out, left and top at the full size and right and bottom at 0, so the
    // first inked pixel sets all four sides.
    std::array<int, 4> b{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (pixels[size_t(y) * width + x]) {
          b[0] = std::min(b[0], x), b[1] = std::min(b[1], y);
          b[2] = std::max(b[2], x + 1), b[3] = std::max(b[3], y + 1);
        }
    // Right is at least 1 as soon as one pixel is inked, so 0 here means blank, and the inside-out
    // start is replaced by zeros.
    return b[2] ? b : std::array<int, 4>{0, 0, 0, 0};
  }
  int width, height;
  std::vector<uint8_t> pixels;
};

TEST(FontFaceMap, WindowsFacesMapToTheIpaFamilies) {
  struct Case {
    const char* face;
    const char* family;
  } cases[] = {
      {"ＭＳ ゴシック", "IPAGothic"},   {"MS Gothic", "IPAGothic"},  {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ 明朝", "IPAMincho"},       {"ms mincho", "IPAMincho"},  {"ＭＳ Ｐ明朝", "IPAPMincho"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::aliasFamily(sjis(c.face)), c.family) << c.face;
    // The alias gives only a family name, while resolveFace must also find a file for it, so this
    // half needs the IPA fonts on the machine.
    platform::FontFile file = platform::resolveFace(sjis(c.face));
    EXPECT_EQ(file.family, c.family) << c.face;
    EXPECT_FALSE(file.path.empty()) << c.face;
  }
}

TEST(FontFaceMap, UnknownAndEmptyFacesFallBackToTheGothic) {
  // The whole FontFile is compared below, so a fallback must give the same file as well as the
  // same family.
  platform::FontFile gothic = platform::resolveFace(sjis("ＭＳ ゴシック"));
  EXPECT_EQ(platform::resolveFace("No Such Face 123"), gothic);
  EXPECT_EQ(platform::resolveFace(""), gothic);
  // An installed family is taken by its own name.
  EXPECT_EQ(platform::resolveFace("IPAMincho").family, "IPAMincho");
}

TEST(FontFaceMap, AliasDocumentHasOneFamilyPerAlias) {
  std::string_view doc = platform::fontAliasDocument();
  EXPECT_NE(doc.find("<family>ＭＳ ゴシック</family><prefer><family>IPAGothic</family>"), std::string_view::npos);
  size_t aliases = 0, families = 0;
  for (size_t p = doc.find("<alias"); p != doc.npos; p = doc.find("<alias", p + 1)) ++aliases;
  for (size_t p = doc.find("<family>"); p != doc.npos; p = doc.find("<family>", p + 1)) ++families;
  EXPECT_GT(aliases, 4u);
  // An alias holds two family elements, the name asked for and the preferred one. Closing tags
  // begin with "</" and are not counted.
  EXPECT_EQ(families, 2 * aliases);
}

TEST(FontFaceMap, ListsInstalledJapaneseFamilies) {
  std::vector<std::string> families = platform::listJapaneseFamilies();
  EXPECT_NE(std::find(families.begin(), families.end(), "IPAGothic"), families.end());
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
}

TEST(FreeTypeRasteriser, GlyphStaysInsideTheCellAtItsHeight) {
  auto font = platform::makeFreeTypeRasteriser();
  for (int height : {12, 20, 40}) {
    FontRequest request{sjis("ＭＳ ゴシック"), height, 400, 0};
    Image img(100, 100);
    ASSERT_TRUE(font->drawChar(request, sjis("漢"), img.target(), 10, 10, 1)) << height;
    auto b = img.box();
    EXPECT_GE(b[1], 10) << height;
    EXPECT_LE(b[3], 10 + height) << height;
    EXPECT_GE(b[0], 10) << height;
    // The right edge may pass the cell by one pixel; the top, left and bottom edges get no such
    // slack.
    EXPECT_LE(b[2], 10 + height + 1) << height;
    // A kanji fills most of the em box.
    EXPECT_GE(b[3] - b[1], height * 6 / 10) << height;
    int asc = font->ascent(request);
    EXPECT_GT(asc, height / 2);
    EXPECT_LE(asc, height);
  }
}

TEST(FreeTypeRasteriser, InkIsOneValueWithoutAntialiasing) {
  auto font = platform::makeFreeTypeRasteriser();
  Image img(64, 64);
  ASSERT_TRUE(font->drawChar({sjis("ＭＳ 明朝"), 20, 400, 0}, sjis("あ"), img.target(), 0, 0, 7));
  // The 7 passed to drawChar is the ink value, so an in-between shade would show up as another
  // number.
  for (uint8_t p : img.pixels) EXPECT_TRUE(p == 0 || p == 7);
  EXPECT_GT(img.inked(), 20);
}

TEST(FreeTypeRasteriser, AdvancesOfFullAndHalfWidthCharacters) {
  auto font = platform::makeFreeTypeRasteriser();
  FontRequest request{sjis("ＭＳ ゴシック"), 20, 400, 0};
  // The IPA cell is a little taller than its em, so the em of a 20-pixel cell is 19 or 20.
  int full = font->advance(request, sjis("あ"));
  EXPECT_NEAR(full, 20, 1);
  // An em of 19 or 20 halves to 9 or 10 in integer division, and one pixel of tolerance is added
  // to that.
  EXPECT_NEAR(font->advance(request, "A"), full / 2, 1);
}

TEST(FreeTypeRasteriser, BoldAddsInk) {
  auto font = platform::makeFreeTypeRasteriser();
  Image normal(64, 64), bold(64, 64);
  font->drawChar({sjis("ＭＳ ゴシック"), 20, 400, 0}, sjis("田"), normal.target(), 4, 4, 1);
  // Only the weight differs from the first call, 1000 against 400, and the 20-pixel cell at (4, 4)
  // lies well inside both images.
  font->drawChar({sjis("ＭＳ ゴシック"), 20, 1000, 0}, sjis("田"), bold.target(), 4, 4, 1);
  EXPECT_GT(bold.inked(), normal.inked() + 10);
}

TEST(FreeTypeRasteriser, ClipsAtTheTargetEdgesAndSpaceHasNoInk) {
  auto font = platform::makeFreeTypeRasteriser();
  FontRequest request{sjis("ＭＳ ゴシック"), 20, 400, 0};
  Image img(16, 16);
  EXPECT_TRUE(font->drawChar(request, sjis("漢"), img.target(), 8, 8, 1));
  // A 20-pixel cell at -30 ends at -10, wholly outside. The result is still true: it reports that
  // the character was handled, not that a pixel changed.
  EXPECT_TRUE(font->drawChar(request, sjis("漢"), img.target(), -30, -30, 1));
  EXPECT_GT(img.inked(), 0);
  Image blank(32, 32);
  EXPECT_TRUE(font->drawChar(request, " ", blank.target(), 0, 0, 1));
  EXPECT_EQ(blank.inked(), 0);
}

TEST(NullRasteriser, DrawsNothing) {
  auto font = platform::makeNullRasteriser();
  Image img(8, 8);
  // A false result sets this apart from the space above, which also leaves no ink but returns
  // true.
  EXPECT_FALSE(font->drawChar({}, "A", img.target(), 0, 0, 1));
  EXPECT_EQ(img.inked(), 0);
}

}  // namespace
