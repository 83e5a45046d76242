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
  g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
  // With its own alpha plane: a rate other than 100 scales it.
  g.AddPicture("chra.bmp", 100, 100, [](int, int) { return kGreenish; }, [](int, int) { return uint8_t{255}; });
}

// Every script opens a window picture first: a page wait needs a text picture to wait on.
// Each picture command ends a frame, so screenshots are taken after frame 20.
std::string Script(const std::string& body) { return "<WinImage win.bmp>\n" + body; }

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
  g.AddScript("main.txt", Script("<BgSet red.bmp>\n<UpDate Normal>\n<KW>\n#\n"));
  ASSERT_EQ(g.Build(), "");
  Picture p = RunAndShoot(g, GetParam(), "main.txt", 20);
  ASSERT_EQ(p.width, 800);
  EXPECT_TRUE(PixelIs(p, 10, 10, InFormat(kRed, GetParam())));
  EXPECT_TRUE(PixelIs(p, 799, 599, InFormat(kRed, GetParam())));
}

TEST_P(GameMainPictures, ChrSetWithoutUpDateIsNotVisible) {
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt", Script("<BgSet red.bmp>\n<UpDate Normal>\n<ChrSet 0,chr.bmp>\n<ChrSetXY 0,100,100>\n<KW>\n#\n"));
  ASSERT_EQ(g.Build(), "");
  Picture p = RunAndShoot(g, GetParam(), "main.txt", 20);
  EXPECT_TRUE(PixelIs(p, 150, 150, InFormat(kRed, GetParam())));
}

TEST_P(GameMainPictures, ChrSetXYRateHalvesThePicture) {
  // Rate 50 on a picture with its own alpha plane: 50 x 50 instead of 100 x 100 somewhere in the
  // full-size picture's square; three arguments give rate 100.
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt", Script(
              "<BgSet blue.bmp>\n<ChrSet 0,chra.bmp>\n<ChrSetXY 0,100,100,50>\n"
              "<ChrSet 1,chr2.bmp>\n<ChrSetXY 1,300,300>\n<UpDate Normal>\n<KW>\n#\n"));
  ASSERT_EQ(g.Build(), "");
  Picture p = RunAndShoot(g, GetParam(), "main.txt", 20);
  const int f = GetParam();
  int green = 0;
  const Colour g8 = InFormat(kGreenish, f);
  for (int y = 90; y < 210; ++y) {
    for (int x = 90; x < 210; ++x) green += Same(p.At(x, y), g8);
  }
  EXPECT_GE(green, 49 * 49);
  EXPECT_LE(green, 51 * 51);
  EXPECT_TRUE(PixelIs(p, 301, 301, InFormat(kWhite, f)));  // rate 100: the whole 100 x 100
  EXPECT_TRUE(PixelIs(p, 398, 398, InFormat(kWhite, f)));
  EXPECT_TRUE(PixelIs(p, 401, 401, InFormat(kBlue, f)));
}

TEST_P(GameMainPictures, ChrSetPryPutsSlotZeroInFrontOrBehindTheBackground) {
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt", Script(
              "<BgSet blue.bmp>\n<ChrSet 0,chr.bmp>\n<ChrSetXY 0,100,100>\n"
              "<ChrSet 1,chr2.bmp>\n<ChrSetXY 1,150,150>\n<ChrSet 2,chr2.bmp>\n<ChrSetXY 2,400,400>\n"
              "<ChrSetPry 50,100,200,100,100>\n<UpDate Normal>\n<KW>\n#\n"));
  ASSERT_EQ(g.Build(), "");
  Picture p = RunAndShoot(g, GetParam(), "main.txt", 20);
  const int f = GetParam();
  EXPECT_TRUE(PixelIs(p, 160, 160, InFormat(kGreenish, f)));  // Z 50: over slot 1
  EXPECT_TRUE(PixelIs(p, 450, 450, InFormat(kBlue, f)));      // Z 200: behind the background
}

TEST_P(GameMainPictures, ChrDelAllClearsTheCharactersButNotTheBackground) {
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt", Script(
              "<BgSet blue.bmp>\n<ChrSet 0,chr.bmp>\n<ChrSet 4,chr2.bmp>\n<ChrSetXY 4,300,300>\n"
              "<UpDate Normal>\n<ChrDel ALL>\n<UpDate Normal>\n<KW>\n#\n"));
  ASSERT_EQ(g.Build(), "");
  Picture p = RunAndShoot(g, GetParam(), "main.txt", 20);
  const int f = GetParam();
  EXPECT_TRUE(PixelIs(p, 10, 10, InFormat(kBlue, f)));
  EXPECT_TRUE(PixelIs(p, 350, 350, InFormat(kBlue, f)));
}

INSTANTIATE_TEST_SUITE_P(Formats, GameMainPictures, ::testing::Values(8888, 565),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
