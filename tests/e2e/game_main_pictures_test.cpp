// The game main scene end to end: small games built by the test, started with --start, checked
// by screenshots (8888 and 565) and dumped variables.
#include <gtest/gtest.h>

#include <fstream>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

constexpr Colour kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreenish{0, 128, 0}, kWhite{255, 255, 255};

// The colour a screenshot shows for an 8-bit colour in the pixel format (5- and 6-bit fields
// widened with zero low bits).
Colour InFormat(Colour c, int format) {
  if (format != 565) return c;
  return Colour{static_cast<uint8_t>(c.r & 0xF8), static_cast<uint8_t>(c.g & 0xFC), static_cast<uint8_t>(c.b & 0xF8)};
}

bool Same(Colour a, Colour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

::testing::AssertionResult PixelIs(const Picture& p, int x, int y, Colour want) {
  Colour got = p.At(x, y);
  if (Same(got, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << x << "," << y << ") is " << int(got.r) << "," << int(got.g) << ","
                                       << int(got.b) << " not " << int(want.r) << "," << int(want.g) << ","
                                       << int(want.b);
}

// A game with a red and a blue background and a 100 x 100 character picture.
void AddPictures(TestGame& g) {
  g.AddSolidPicture("red.bmp", 800, 600, kRed);
  g.AddSolidPicture("blue.bmp", 800, 600, kBlue);
  g.AddSolidPicture("chr.bmp", 100, 100, kGreenish);
  g.AddSolidPicture("chr2.bmp", 100, 100, kWhite);
}

struct Shot {
  int frame;
  std::string path;
};

Picture RunAndShoot(TestGame& g, int format, const std::string& start, int frame, const std::string& input = "",
                    std::string* err = nullptr) {
  std::string png = g.File("shot.png");
  std::vector<std::string> args{"--pixel-format", std::to_string(format), "--start", start, "--frames",
                                std::to_string(frame + 1), "--screenshot", std::to_string(frame) + ":" + png};
  if (!input.empty()) {
    std::ofstream(g.File("input.txt")) << input;
    args.push_back("--input");
    args.push_back(g.File("input.txt"));
  }
  auto r = g.Run(args);
  if (err) *err = r.err;
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Picture p;
  EXPECT_TRUE(ReadPng(png, p)) << r.err;
  return p;
}

class GameMainPictures : public ::testing::TestWithParam<int> {};

TEST_P(GameMainPictures, BgSetAndUpDateNormalShowTheBackground) {
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt", "<BgSet red.bmp>\n<UpDate Normal>\n<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Picture p = RunAndShoot(g, GetParam(), "main.txt", 5);
  ASSERT_EQ(p.width, 800);
  EXPECT_TRUE(PixelIs(p, 10, 10, InFormat(kRed, GetParam())));
  EXPECT_TRUE(PixelIs(p, 799, 599, InFormat(kRed, GetParam())));
}

TEST_P(GameMainPictures, ChrSetWithoutUpDateIsNotVisible) {
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt", "<BgSet red.bmp>\n<UpDate Normal>\n<ChrSet 0,chr.bmp>\n<ChrSetXY 0,100,100>\n<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Picture p = RunAndShoot(g, GetParam(), "main.txt", 6);
  EXPECT_TRUE(PixelIs(p, 150, 150, InFormat(kRed, GetParam())));
}

TEST_P(GameMainPictures, ChrSetXYRatesAndZOrder) {
  // Slot 0 at rate 50 (50 x 50), slot 1 at full size over it; equal Z keeps index order, so
  // slot 1 (drawn later) covers slot 0 where they overlap.
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt",
              "<BgSet blue.bmp>\n<ChrSet 0,chr.bmp>\n<ChrSetXY 0,100,100,50>\n"
              "<ChrSet 1,chr2.bmp>\n<ChrSetXY 1,120,120>\n<UpDate Normal>\n<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Picture p = RunAndShoot(g, GetParam(), "main.txt", 6);
  const int f = GetParam();
  EXPECT_TRUE(PixelIs(p, 105, 105, InFormat(kGreenish, f)));  // slot 0 alone
  EXPECT_TRUE(PixelIs(p, 125, 125, InFormat(kWhite, f)));     // both: slot 1 on top
  EXPECT_TRUE(PixelIs(p, 210, 210, InFormat(kWhite, f)));     // slot 1 only
  EXPECT_TRUE(PixelIs(p, 160, 110, InFormat(kBlue, f)));      // beyond the half-size slot 0
}

TEST_P(GameMainPictures, ChrSetPryPutsSlotZeroInFrontOrBehindTheBackground) {
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt",
              "<BgSet blue.bmp>\n<ChrSet 0,chr.bmp>\n<ChrSetXY 0,100,100>\n"
              "<ChrSet 1,chr2.bmp>\n<ChrSetXY 1,150,150>\n<ChrSet 2,chr2.bmp>\n<ChrSetXY 2,400,400>\n"
              "<ChrSetPry 50,100,200,100,100>\n<UpDate Normal>\n<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Picture p = RunAndShoot(g, GetParam(), "main.txt", 6);
  const int f = GetParam();
  EXPECT_TRUE(PixelIs(p, 160, 160, InFormat(kGreenish, f)));  // Z 50: over slot 1
  EXPECT_TRUE(PixelIs(p, 450, 450, InFormat(kBlue, f)));      // Z 200: behind the background
}

TEST_P(GameMainPictures, ChrDelAllClearsTheCharactersButNotTheBackground) {
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt",
              "<BgSet blue.bmp>\n<ChrSet 0,chr.bmp>\n<ChrSet 4,chr2.bmp>\n<ChrSetXY 4,300,300>\n"
              "<UpDate Normal>\n<ChrDel ALL>\n<UpDate Normal>\n<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Picture p = RunAndShoot(g, GetParam(), "main.txt", 8);
  const int f = GetParam();
  EXPECT_TRUE(PixelIs(p, 10, 10, InFormat(kBlue, f)));
  EXPECT_TRUE(PixelIs(p, 350, 350, InFormat(kBlue, f)));
}

INSTANTIATE_TEST_SUITE_P(Formats, GameMainPictures, ::testing::Values(8888, 565),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
