// The game main scene end to end: the interpreter's pace, the end of the story, skip, hiding the
// windows, and timed cross-fades with their early end, on small games built by the test.
#include <gtest/gtest.h>

#include <fstream>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

constexpr Colour kRed{255, 0, 0}, kBlue{0, 0, 255};

void AddCommon(TestGame& g) {
  g.AddSolidPicture("red.bmp", 800, 600, kRed);
  g.AddSolidPicture("blue.bmp", 800, 600, kBlue);
  g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
  g.AddVariable("n");
  g.AddVariable("page");
}

struct Outcome {
  testsupport::ProcessResult result;
  std::map<std::string, int> vars;
  std::map<int, Picture> shots;
};

// Runs the game from main.txt for `frames` frames with scripted input and screenshots.
Outcome Play(TestGame& g, int frames, const std::string& input, const std::vector<int>& shotFrames,
         int format = 8888) {
  std::vector<std::string> args{"--verbose", "--pixel-format", std::to_string(format), "--start", "main.txt",
                                "--frames", std::to_string(frames), "--dump-vars", g.File("vars.txt")};
  if (!input.empty()) {
    std::ofstream(g.File("input.txt")) << input;
    args.insert(args.end(), {"--input", g.File("input.txt")});
  }
  for (int f : shotFrames) args.insert(args.end(), {"--screenshot", std::to_string(f) + ":" + g.File(std::to_string(f) + ".png")});
  Outcome r;
  r.result = g.Run(args);
  r.vars = ReadVariables(g.File("vars.txt"));
  for (int f : shotFrames) ReadPng(g.File(std::to_string(f) + ".png"), r.shots[f]);
  return r;
}

TEST(GameMainPlay, AThousandMovsRunInOneFrame) {
  TestGame g;
  AddCommon(g);
  std::string script = "<WinImage win.bmp>\n";
  for (int i = 0; i < 1000; ++i) script += "<Inc n>\n";
  script += "<Mov page,1>\nText.<KW>\n<Mov page,2>\n#\n";
  g.AddScript("main.txt", script);
  ASSERT_EQ(g.Build(), "");
  Outcome r = Play(g, 2, "", {});  // frame 1 ends at WinImage, frame 2 runs the rest up to the page wait
  ASSERT_EQ(r.result.exitCode, 0) << r.result.err;
  EXPECT_EQ(r.vars["n"], 1000);
  EXPECT_EQ(r.vars["page"], 1);
}

TEST(GameMainPlay, AHashLineEndsTheStory) {
  TestGame g;
  AddCommon(g);
  g.AddScript("main.txt", "<Mov page,1>\n#\n<Mov page,2>\n");
  ASSERT_EQ(g.Build(), "");
  Outcome r = Play(g, 5, "", {});
  ASSERT_EQ(r.result.exitCode, 0) << r.result.err;
  EXPECT_EQ(r.vars["page"], 1);
  EXPECT_NE(r.result.err.find("CGameMain::EndGame"), std::string::npos) << r.result.err;
}

TEST(GameMainPlay, RightClickHidesTheWindowAndALeftClickBringsItBackWithoutAdvancing) {
  TestGame g;
  AddCommon(g);
  g.AddScript("main.txt",
              "<WinImage win.bmp>\n<WinFrame on>\n<BgSet red.bmp>\n<UpDate Normal>\n<Mov page,1>\n"
              "Hello.<KW>\n<Mov page,2>\nAgain.<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Outcome shown = Play(g, 21, "", {20});
  ASSERT_EQ(shown.result.exitCode, 0) << shown.result.err;
  const Picture& before = shown.shots[20];
  // Find a pixel the window covers: it differs from the red background.
  int wx = -1, wy = -1;
  for (int y = 0; y < 600 && wx < 0; y += 10) {
    for (int x = 0; x < 800; x += 10) {
      Colour c = before.At(x, y);
      if (!(c.r == 255 && c.g == 0 && c.b == 0)) {
        wx = x;
        wy = y;
        break;
      }
    }
  }
  ASSERT_GE(wx, 0) << "no window on the screen";

  Outcome r = Play(g, 61, "25 rclick 10 10\n45 click 10 10\n", {40, 60});
  ASSERT_EQ(r.result.exitCode, 0) << r.result.err;
  Colour hidden = r.shots[40].At(wx, wy);
  EXPECT_TRUE(hidden.r == 255 && hidden.g == 0 && hidden.b == 0) << "the window is still shown";
  Colour back = r.shots[60].At(wx, wy);
  Colour want = before.At(wx, wy);
  EXPECT_TRUE(back.r == want.r && back.g == want.g && back.b == want.b) << "the window did not come back";
  EXPECT_EQ(r.vars["page"], 1) << "a click that shows the window must not advance the text";
}

// A red screen, then an UpDate Cross of `ms` to blue; the fade starts in frame 5.
std::string CrossScript(int ms) {
  return "<WinImage win.bmp>\n<BgSet red.bmp>\n<UpDate Normal>\n<BgSet blue.bmp>\n<UpDate Cross," +
         std::to_string(ms) + ">\n<Mov page,1>\nText.<KW>\n#\n";
}

TEST(GameMainPlay, A500MsCrossReachesTheNewPictureAfterAbout255Ms) {
  TestGame g;
  AddCommon(g);
  g.AddScript("main.txt", CrossScript(500));
  ASSERT_EQ(g.Build(), "");
  // Frames are 1/30 s of the virtual clock: 255 ms is between 7 and 8 frames after the start.
  Outcome r = Play(g, 20, "", {4, 8, 15});
  ASSERT_EQ(r.result.exitCode, 0) << r.result.err;
  Colour mid = r.shots[8].At(400, 300);
  EXPECT_GT(mid.r, 30);
  EXPECT_GT(mid.b, 30);
  EXPECT_NEAR(mid.r + mid.b, 255, 3);
  Colour end = r.shots[15].At(400, 300);
  EXPECT_EQ(end.r, 0);
  EXPECT_EQ(end.b, 255);
}

TEST(GameMainPlay, Cross2BrightensToWhiteAndNoiseCEndsOnTheNewPicture) {
  // From frame 5: Cross2 runs 255 ms (7.7 frames) and leaves white until the next page redraws
  // the scene; NoiseC runs two phases of 255 ms each (half of 300 is below 256: interval 1,
  // step 1) and its last frame is the new picture.
  struct Case {
    const char* transition;
    Colour end;
    int first, last;  // the frames in which the end may first be seen
  };
  std::vector<int> frames;
  for (int f = 6; f <= 30; ++f) frames.push_back(f);
  for (const Case& c : {Case{"Cross2,300", Colour{255, 255, 255}, 11, 15}, Case{"NoiseC,300", kBlue, 19, 23}}) {
    TestGame g;
    AddCommon(g);
    g.AddScript("main.txt", "<WinImage win.bmp>\n<BgSet red.bmp>\n<UpDate Normal>\n<BgSet blue.bmp>\n<UpDate " +
                                std::string(c.transition) + ">\n<Mov page,1>\nText.<KW>\n#\n");
    ASSERT_EQ(g.Build(), "");
    Outcome r = Play(g, 31, "", frames);
    ASSERT_EQ(r.result.exitCode, 0) << r.result.err;
    auto is = [](Colour a, Colour b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_FALSE(is(r.shots[6].At(400, 300), c.end)) << c.transition << " ended at once";
    int reached = 0;
    for (int f : frames) {
      if (is(r.shots[f].At(400, 300), c.end)) {
        reached = f;
        break;
      }
    }
    EXPECT_GE(reached, c.first) << c.transition;
    EXPECT_LE(reached, c.last) << c.transition;
    EXPECT_EQ(r.vars["page"], 1) << c.transition;
  }
}

TEST(GameMainPlay, EnterReleasedEndsASkippableCrossButAKeyDownDoesNot) {
  TestGame g;
  AddCommon(g);
  g.AddScript("main.txt", CrossScript(30000));
  ASSERT_EQ(g.Build(), "");
  Outcome down = Play(g, 16, "8 keydown enter\n", {15});
  ASSERT_EQ(down.result.exitCode, 0) << down.result.err;
  EXPECT_GT(down.shots[15].At(400, 300).r, 200) << "a key press alone must not end the fade";

  Outcome up = Play(g, 16, "8 key enter\n", {15});
  ASSERT_EQ(up.result.exitCode, 0) << up.result.err;
  Colour c = up.shots[15].At(400, 300);
  EXPECT_EQ(c.r, 0);
  EXPECT_EQ(c.b, 255);
  EXPECT_EQ(up.vars["page"], 1) << "the scene goes on after the fade";
}

TEST(GameMainPlay, CtrlStartsSkipAndASecondCtrlRestoresThirtyFramesPerSecond) {
  TestGame g;
  AddCommon(g);
  g.AddScript("main.txt", "<WinImage win.bmp>\n<Mov page,1>\nOne.<KW>\n<Mov page,2>\nTwo.<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  // Key-ups in two consecutive frames: the second one comes before skip clicks the page through.
  Outcome r = Play(g, 30, "10 keyup ctrl\n11 keyup ctrl\n", {});
  ASSERT_EQ(r.result.exitCode, 0) << r.result.err;
  const std::string& log = r.result.err;
  size_t on = log.find("CGameMain: skip on, frames unlimited");
  ASSERT_NE(on, std::string::npos) << log;
  size_t off = log.find("CGameMain: skip off, 30 frames per second", on);
  EXPECT_NE(off, std::string::npos) << log;
  EXPECT_EQ(r.vars["page"], 1) << "skip was stopped by the second Ctrl, not by the next unread page";
}

TEST(GameMainPlay, UpDateCrossWhileSkippingIsImmediate) {
  TestGame g;
  AddCommon(g);
  g.AddScript("main.txt",
              "<WinImage win.bmp>\n<BgSet red.bmp>\n<UpDate Normal>\nOne.<KW>\n<BgSet blue.bmp>\n"
              "<UpDate Cross,30000>\n<Mov page,2>\nTwo.<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Outcome r = Play(g, 31, "10 key ctrl\n", {30});
  ASSERT_EQ(r.result.exitCode, 0) << r.result.err;
  EXPECT_EQ(r.vars["page"], 2) << r.result.err;
  Colour c = r.shots[30].At(400, 300);
  EXPECT_EQ(c.r, 0);
  EXPECT_EQ(c.b, 255);
}

}  // namespace
