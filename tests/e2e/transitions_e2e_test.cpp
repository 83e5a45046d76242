// Every transition and effect name end to end: a small game changes from one picture to another
// (or runs an effect on one picture) headless in 8888 and 565; screenshots during the run show a
// frame that is neither the old nor the new picture, and the end shows what the run leaves. A
// start with an empty range shows the new picture at once and does not hold the script.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Near;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

// Gradients with stripes, so that a shift of a few pixels changes what a point shows.
Colour Old(int x, int y) {
  return Colour{static_cast<uint8_t>(x * 255 / 800), 40, static_cast<uint8_t>((y / 25) % 2 ? 220 : 20)};
}
Colour New(int x, int y) {
  return Colour{220, static_cast<uint8_t>(y * 255 / 600), static_cast<uint8_t>((x / 25) % 2 ? 230 : 30)};
}
// The tall background the pan runs over: the new picture below the old one.
Colour Tall(int x, int y) { return y < 600 ? Old(x, y) : New(x, y - 600); }

struct Case {
  const char* command;  // the UpDate or Effect line
  bool effect;          // an effect on the new picture (old = new)
  bool endsOnNew;       // the last frame is the new picture
};

const Case kCases[] = {
    {"<UpDate Waip,x,600>", false, true},
    {"<UpDate Blind,y,600>", false, true},
    {"<UpDate Circle,,600>", false, true},
    {"<UpDate Circle,Inside,600>", false, true},
    {"<UpDate Zoom,2048,1024,600>", false, true},
    {"<UpDate ZoomR,256,1024,600>", false, true},
    {"<UpDate Raster,600>", false, true},
    {"<UpDate Whirl,600>", false, true},
    {"<UpDate AlphaC,mask.bmp,0,4096,on,600>", false, true},
    {"<UpDate Water,600>", false, true},
    {"<UpDate Scroll,0,0,0,600,600>", false, true},
    {"<UpDate ImageCross,600,mask.bmp>", false, true},
    {"<UpDate ImageCross2,600,mask.bmp,top>", false, true},
    {"<UpDate Pattern,600,pattern.bmp,4,40,40>", false, false},
    {"<Effect Water,120,600>", true, false},
    {"<Effect Rotate,WatchR,600>", true, true},
    {"<Effect Shake,X,1>", true, true},
    {"<Effect Blur,on,1024,2048,128,600>", true, false},
    {"<Effect Blur2,x,128,600>", true, false},
};

void AddGame(TestGame& g, const Case& c) {
  g.AddPicture("old.bmp", 800, 600, Old);
  g.AddPicture("new.bmp", 800, 600, New);
  g.AddPicture("tall.bmp", 800, 1200, Tall);
  g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
  g.AddPicture("mask.bmp", 800, 600, [](int x, int y) {
    const uint8_t v = static_cast<uint8_t>((x / 20 + y / 20) % 2 ? 255 : (x + y) / 6);
    return Colour{0, 0, v};
  });
  // Four 40 x 40 frames growing an opaque square from the cell's corner.
  g.AddPicture(
      "pattern.bmp", 160, 40,
      [](int, int) {
        return Colour{250, 250, 250};
      },
      [](int x, int y) { return static_cast<uint8_t>(x % 40 < 10 * (x / 40 + 1) && y < 10 * (x / 40 + 1) ? 255 : 0); });
  g.AddVariable("page");
  const std::string first = c.effect ? "new.bmp" : "old.bmp";
  const std::string second = std::string(c.command).find("Scroll") != std::string::npos ? "tall.bmp" : "new.bmp";
  g.AddScript("main.txt", "<WinImage win.bmp>\n<BgSet " + first + ">\n<UpDate Normal>\n<BgSet " + second + ">\n" +
                              c.command + "\n<Mov page,1>\nText.<KW>\n#\n");
}

// The share of sampled points (below the message window, which this game shows over the top 150
// rows) that are not within a few levels of the picture `want`.
double Differing(const Picture& p, Colour (*want)(int, int), int format) {
  int differ = 0, all = 0;
  for (int y = 160; y < 600; y += 15) {
    for (int x = 5; x < 800; x += 15) {
      ++all;
      if (!Near(p.At(x, y), want(x, y), format == 565 ? 12 : 6)) ++differ;
    }
  }
  return static_cast<double>(differ) / all;
}

struct Shots {
  testsupport::ProcessResult result;
  std::map<int, Picture> at;
  std::map<std::string, int> vars;
};

Shots Play(TestGame& g, int format, const std::vector<int>& frames, int last) {
  std::vector<std::string> args{"--pixel-format", std::to_string(format),   "--start",     "main.txt",
                                "--frames",       std::to_string(last + 1), "--dump-vars", g.File("vars.txt")};
  for (int f : frames)
    args.insert(args.end(), {"--screenshot", std::to_string(f) + ":" + g.File(std::to_string(f) + ".png")});
  Shots s;
  s.result = g.Run(args);
  for (int f : frames) ReadPng(g.File(std::to_string(f) + ".png"), s.at[f]);
  s.vars = ReadVariables(g.File("vars.txt"));
  return s;
}

class Transitions : public ::testing::TestWithParam<Case> {};

TEST_P(Transitions, FramesDuringTheRunAreNeitherPictureAndTheEndIsWhatTheRunLeaves) {
  const Case& c = GetParam();
  for (int format : {8888, 565}) {
    TestGame g;
    AddGame(g, c);
    ASSERT_EQ(g.Build(), "");
    // The run starts in frame 5 and takes 600 ms (18 frames); the shake 17 × 45 ms (23 frames).
    const std::vector<int> during{9, 12, 15};
    Shots s = Play(g, format, {9, 12, 15, 45}, 45);
    ASSERT_EQ(s.result.exitCode, 0) << s.result.err;
    bool between = false;
    for (int f : during) {
      ASSERT_GT(s.at[f].width, 0) << c.command << " frame " << f;
      between |= Differing(s.at[f], New, format) > 0.1 && (c.effect || Differing(s.at[f], Old, format) > 0.1);
    }
    EXPECT_TRUE(between) << c.command << " in " << format << ": no frame between the pictures";
    if (c.endsOnNew) { EXPECT_LT(Differing(s.at[45], New, format), 0.01) << c.command << " in " << format; }
    EXPECT_EQ(s.vars["page"], 1) << c.command << " in " << format << ": the script did not go on";
  }
}

INSTANTIATE_TEST_SUITE_P(Names, Transitions, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.command; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  }
  return name;
});

// What a run that does not end on the new picture leaves: its last frame, for one frame. The scene
// draws its screen as the run ends, so from the next frame on the new picture shows, whether a
// page follows or the script holds without drawing (a waiting fade).
TEST(TransitionsEnd, TheLastFrameOfAPatternOrAnEffectShowsForOneFrame) {
  for (const Case& c : kCases) {
    if (c.endsOnNew) continue;
    for (bool page : {true, false}) {
      SCOPED_TRACE(std::string(c.command) + (page ? " then a page" : " then a waiting fade"));
      TestGame g;
      AddGame(g, c);
      if (!page) {
        const std::string first = c.effect ? "new.bmp" : "old.bmp";
        g.AddScript("main.txt", "<WinImage win.bmp>\n<BgSet " + first + ">\n<UpDate Normal>\n<BgSet new.bmp>\n" +
                                    c.command + "\n<Mov page,1>\n<SndStop bgm01,FADES,60000>\nText.<KW>\n#\n");
      }
      ASSERT_EQ(g.Build(), "");
      std::vector<int> frames;
      for (int f = 8; f <= 45; ++f) frames.push_back(f);
      Shots s = Play(g, 8888, frames, 45);
      ASSERT_EQ(s.result.exitCode, 0) << s.result.err;
      ASSERT_EQ(s.vars["page"], 1);
      // The run's frames, then the new picture from one frame to the end.
      int firstNew = -1;
      for (int f : frames) {
        const bool isNew = Differing(s.at[f], New, 8888) < 0.01;
        if (isNew && firstNew < 0) firstNew = f;
        if (firstNew > 0) {
          EXPECT_TRUE(isNew) << "frame " << f << " after the new picture at " << firstNew;
        }
      }
      ASSERT_GT(firstNew, 8);
      EXPECT_GT(Differing(s.at[firstNew - 1], New, 8888), 0.1) << "the run's last frame";
    }
  }
}

TEST(TransitionsRefused, AnEmptyRangeShowsTheNewPictureAtOnceAndTheScriptGoesOn) {
  for (const char* command : {"<UpDate Zoom,1024,1024,3000>", "<UpDate Pattern,3000,pattern.bmp,0,40,40>",
                              "<UpDate AlphaC,mask.bmp,512,512,on,3000>", "<UpDate Scroll,0,600,0,600,3000>",
                              "<Effect Blur,on,2048,2048,128,3000>"}) {
    TestGame g;
    Case c{command, std::string(command).find("Effect") != std::string::npos, true};
    AddGame(g, c);
    ASSERT_EQ(g.Build(), "");
    Shots s = Play(g, 8888, {8}, 8);
    ASSERT_EQ(s.result.exitCode, 0) << s.result.err;
    EXPECT_EQ(s.vars["page"], 1) << command << ": the scene waited";
    EXPECT_LT(Differing(s.at[8], New, 8888), 0.01) << command;
  }
}

}  // namespace
