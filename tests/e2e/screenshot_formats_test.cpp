// Screenshots of a known scene in every pixel format: the widening of 5- and 6-bit fields, and
// the alpha blend of each format as the player sees it (the 8-byte groups of the 24- and
// 32-bit forms, whose row tail goes by the tables).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::TestGame;

namespace {

struct FormatCase {
  const char* name;
  std::vector<std::string> args;
  Colour band;       // (255, 132, 12) as the format shows it
  Colour halfWhite;  // white at alpha 128 over black, inside whole 8-byte groups
  Colour tailWhite;  // the same at the last pixel of a 100-pixel row
};

const FormatCase kCases[] = {
    {"555", {"--pixel-format", "555"}, {0xF8, 0x80, 0x08}, {120, 120, 120}, {120, 120, 120}},
    {"565", {"--pixel-format", "565"}, {0xF8, 0x84, 0x08}, {120, 124, 120}, {120, 124, 120}},
    // 300 bytes per row: 37 groups, then 4 bytes (the last pixel) by the tables.
    {"888", {"--pixel-format", "888"}, {0xFF, 0x84, 0x0C}, {127, 127, 127}, {128, 128, 128}},
    {"8888", {"--pixel-format", "8888"}, {0xFF, 0x84, 0x0C}, {127, 127, 127}, {127, 127, 127}},
    {"DIB", {"/USEDIB"}, {0xFF, 0x84, 0x0C}, {128, 128, 128}, {128, 128, 128}},
};

// A 24-bit BMP of one colour with an alpha plane of one value (reserved word 1 set).
std::vector<uint8_t> SpriteBmp(int w, int h, Colour c, uint8_t alpha) {
  std::vector<uint8_t> b(54, 0);
  auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  const uint32_t row = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
  b[0] = 'B';
  b[1] = 'M';
  put(2, 54 + row * h + w * h, 4);
  put(6, 1, 2);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(w), 4);
  put(22, static_cast<uint32_t>(h), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      b.push_back(c.b);
      b.push_back(c.g);
      b.push_back(c.r);
    }
    for (uint32_t p = static_cast<uint32_t>(w) * 3; p < row; ++p) b.push_back(0);
  }
  b.insert(b.end(), static_cast<size_t>(w) * h, alpha);
  return b;
}

::testing::AssertionResult Is(const Picture& p, int x, int y, Colour want) {
  Colour got = p.At(x, y);
  if (got.r == want.r && got.g == want.g && got.b == want.b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << x << "," << y << ") is " << int(got.r) << "," << int(got.g) << ","
                                       << int(got.b) << " not " << int(want.r) << "," << int(want.g) << ","
                                       << int(want.b);
}

class ScreenshotFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ScreenshotFormats, KnownSceneHasTheExpectedPixels) {
  const FormatCase& c = GetParam();
  TestGame g;
  g.AddPicture("bg.bmp", 800, 600, [](int, int y) { return y < 100 ? Colour{255, 132, 12} : Colour{0, 0, 0}; });
  g.AddMember("pict", "spr.bmp", SpriteBmp(100, 50, Colour{255, 255, 255}, 128));
  g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
  g.AddScript("main.txt", "<WinImage win.bmp>\n<BgSet bg.bmp>\n<ChrSet 0,spr.bmp>\n<ChrSetXY 0,100,200>\n"
                          "<UpDate Normal>\n<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  std::string png = g.File("shot.png");
  std::vector<std::string> args = c.args;
  for (const char* a : {"--start", "main.txt", "--frames", "21"}) args.push_back(a);
  args.push_back("--screenshot");
  args.push_back("20:" + png);
  auto r = g.Run(args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Picture p;
  ASSERT_TRUE(ReadPng(png, p)) << r.err;
  ASSERT_EQ(800, p.width);
  ASSERT_EQ(600, p.height);
  EXPECT_TRUE(Is(p, 0, 0, c.band));
  EXPECT_TRUE(Is(p, 799, 99, c.band));
  EXPECT_TRUE(Is(p, 400, 150, Colour{0, 0, 0}));
  EXPECT_TRUE(Is(p, 100, 200, c.halfWhite));
  EXPECT_TRUE(Is(p, 150, 249, c.halfWhite));
  EXPECT_TRUE(Is(p, 199, 220, c.tailWhite));
  EXPECT_TRUE(Is(p, 200, 220, Colour{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(AllFormats, ScreenshotFormats, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
