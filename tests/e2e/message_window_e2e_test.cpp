// The message window end to end: a page with a name plate, ruby and an icon, played headless in
// 8888 and 565, its text area checked against the rows that must hold ink.
#include <gtest/gtest.h>


#include <cstdlib>
#include <functional>
#include <vector>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::TestGame;

namespace {

constexpr Colour kGrey{128, 128, 128};
constexpr Colour kPlate{200, 40, 40};
constexpr Colour kIcon{0, 255, 255};
constexpr int kPlateSourceX = 200;

// A 24-bit BMP with its alpha plane appended and flagged in reserved word 1, as the engine's
// pictures carry it (bottom row first, for the pixels and for the plane).
std::vector<uint8_t> AlphaBmp(int width, int height, const std::function<Colour(int, int)>& colour,
                              const std::function<uint8_t(int, int)>& alpha) {
  const uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowBytes * uint32_t(height), alphaBytes = uint32_t(width * height);
  std::vector<uint8_t> b;
  auto put = [&b](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
  };
  b.push_back('B');
  b.push_back('M');
  put(54 + pixelBytes + alphaBytes, 4);
  put(1, 2);  // reserved word 1: an alpha plane follows the rows
  put(0, 2);
  put(54, 4);
  put(40, 4);
  put(uint32_t(width), 4);
  put(uint32_t(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(pixelBytes, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int y = height - 1; y >= 0; --y) {
    size_t start = b.size();
    for (int x = 0; x < width; ++x) {
      Colour c = colour(x, y);
      b.insert(b.end(), {c.b, c.g, c.r});
    }
    while (b.size() - start < rowBytes) b.push_back(0);
  }
  for (int y = height - 1; y >= 0; --y)
    for (int x = 0; x < width; ++x) b.push_back(alpha(x, y));
  return b;
}

// syswin.bmp: the plate of "Hana" at (200, 0); the window area (0, 52)–(768, 252) transparent.
void AddSyswin(TestGame& g) {
  auto plate = [](int x, int y) { return x >= kPlateSourceX && x < kPlateSourceX + 114 && y < 26; };
  g.AddMember("pict", "syswin.bmp",
              AlphaBmp(
                  800, 260, [&](int x, int y) { return plate(x, y) ? kPlate : Colour{}; },
                  [&](int x, int y) { return uint8_t(plate(x, y) ? 255 : 0); }));
}

bool Same(Colour a, Colour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
// Equal but for what 565 and the blends' rounding lose.
using testsupport::Near;

class MessageWindowPage : public ::testing::TestWithParam<int> {};

TEST_P(MessageWindowPage, PlateRubyTextAndIconOnTheirRows) {
  TestGame g;
  AddSyswin(g);
  g.AddSolidPicture("grey.bmp", 800, 600, kGrey);
  g.AddMember("pict", "star.bmp", AlphaBmp(25, 25, [](int, int) { return kIcon; }, [](int, int) { return uint8_t{255}; }));
  g.AddSolidPicture("win.bmp", 800, 200, Colour{0, 0, 0});
  g.AddTable("iconlist.csv", "no,name,file\n0,star,star.bmp\n");
  g.AddTable("name_plate.csv", "Hana,200,0\n");
  g.AddTable("name.csv", "255,200,0,Hana\n");
  g.AddScript("main.txt",
              "<BgSet grey.bmp>\n<UpDate Normal>\n<WinImage win.bmp>\n<WinMode adv>\n<WinFrame on>\n"
              "<WinFontColor 255,200,0>\n【Hana】\nあい<WinRubi 花,はな>{star}<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  const std::string shot = g.File("page.png");
  auto r = g.Run({"--pixel-format", std::to_string(GetParam()), "--start", "main.txt", "--frames", "40",
                  "--screenshot", "39:" + shot});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Picture p;
  ASSERT_TRUE(ReadPng(shot, p));

  // The text picture sits at the window's place (14, 386); the page starts 30, 40 inside it and
  // its first line one gap (13) lower: text rows 386 + 53 … 386 + 73, ruby in the gap above.
  // The frame tints its inner rectangle (from 36 down) in the window colour: ink is what differs
  // from the row's colour far right, where no text is.
  const int ox = 14, oy = 386;
  auto inked = [&](int x0, int x1, int y) {
    const Colour empty = p.At(700, y);
    for (int x = x0; x < x1; ++x)
      if (x != 700 && !Same(p.At(x, y), empty)) return true;
    return false;
  };
  // Nothing but the background above the plate and between it and the ruby (the inner
  // rectangle's edges at x 23 and 749 aside).
  for (int y = oy - 20; y < oy; ++y) EXPECT_FALSE(inked(0, 800, y)) << y;
  for (int y = oy; y < oy + 5; ++y) EXPECT_FALSE(inked(ox, ox + 768, y)) << y;
  for (int y = oy + 31; y < oy + 40; ++y) EXPECT_FALSE(inked(ox + 9, ox + 735, y)) << y;
  // The plate, copied from syswin.bmp at (8, 5) of the text picture.
  EXPECT_TRUE(Near(p.At(ox + 8, oy + 5), kPlate));
  EXPECT_TRUE(Near(p.At(ox + 121, oy + 30), kPlate));
  // Ruby over 花 (cell x 42): glyphs at x 40 and 52, rows 40…52; none elsewhere on those rows.
  int rubyRows = 0;
  for (int y = oy + 40; y < oy + 53; ++y) {
    rubyRows += inked(ox + 30 + 40, ox + 30 + 64, y);
    EXPECT_FALSE(inked(ox + 30 + 64, ox + 735, y)) << y;
    EXPECT_FALSE(inked(ox + 9, ox + 30 + 40, y)) << y;
  }
  EXPECT_GE(rubyRows, 6);
  // The text rows, in the font colour where fully covered.
  int textRows = 0, speakerColour = 0;
  for (int y = oy + 53; y < oy + 73; ++y) {
    textRows += inked(ox + 30, ox + 30 + 62, y);
    for (int x = ox + 30; x < ox + 30 + 62; ++x) {
      speakerColour += Near(p.At(x, y), Colour{255, 200, 0});
    }
  }
  EXPECT_GE(textRows, 14);
  EXPECT_GT(speakerColour, 20);
  // The icon: 20 × 20 cell at x 63, its picture scaled to 19 × 19.
  EXPECT_TRUE(Near(p.At(ox + 30 + 63 + 9, oy + 53 + 9), kIcon));
  // Below the line: nothing.
  for (int y = oy + 76; y < 600; ++y) ASSERT_FALSE(inked(ox + 9, ox + 735, y)) << y;
}

INSTANTIATE_TEST_SUITE_P(Formats, MessageWindowPage, ::testing::Values(8888, 565));

}  // namespace
