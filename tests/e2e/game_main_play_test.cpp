// The game main scene end to end: the interpreter's pace, the end of the story, skip, hiding the
// windows, and timed cross-fades with their early end, on small games built by the test.
#include <gtest/gtest.h>

#include <fstream>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Near;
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

// Runs the game from main.txt for `frames` frames with scripted input and screenshots; headless,
// or in a real window under a virtual X server.
Outcome Play(TestGame& g, int frames, const std::string& input, const std::vector<int>& shotFrames,
         int format = 8888, bool realWindow = false) {
  std::vector<std::string> args{"--verbose", "--pixel-format", std::to_string(format), "--start", "main.txt",
                                "--frames", std::to_string(frames), "--dump-vars", g.File("vars.txt")};
  if (!input.empty()) {
    std::ofstream(g.File("input.txt")) << input;
    args.insert(args.end(), {"--input", g.File("input.txt")});
  }
  for (int f : shotFrames) args.insert(args.end(), {"--screenshot", std::to_string(f) + ":" + g.File(std::to_string(f) + ".png")});
  Outcome r;
  r.result = realWindow ? g.RunInWindow(args) : g.Run(args);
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

TEST(GameMainPlay, ALoopWithoutAFrameEndGoesOnInTheNextFrames) {
  // 250,000 passes of two statements: more than one frame's budget, so the loop spreads over a
  // few frames instead of holding the program in one.
  TestGame g;
  AddCommon(g);
  g.AddScript("main.txt", "<WinImage win.bmp>\n[spin]\n<Inc n>\n<If spin,n<250000>\n<Mov page,1>\nDone.<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Outcome early = Play(g, 3, "", {});
  ASSERT_EQ(early.result.exitCode, 0) << early.result.err;
  EXPECT_GT(early.vars["n"], 0);
  EXPECT_LT(early.vars["n"], 250000) << "the loop ran in one frame";
  EXPECT_EQ(early.vars["page"], 0);
  Outcome done = Play(g, 12, "", {});
  ASSERT_EQ(done.result.exitCode, 0) << done.result.err;
  EXPECT_EQ(done.vars["n"], 250000);
  EXPECT_EQ(done.vars["page"], 1);
  // Said once, not in every frame the loop took.
  const std::string& log = done.result.err;
  const size_t first = log.find("statements in one frame");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("statements in one frame", first + 1), std::string::npos) << log;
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

// The share of `points` at which the picture is red.
double RedShare(const Picture& p, const std::vector<std::pair<int, int>>& points) {
  int red = 0;
  for (auto [x, y] : points) red += p.At(x, y) == kRed;
  return points.empty() ? 0 : double(red) / points.size();
}

TEST(GameMainPlay, HidingTheWindowsKeepsThemHiddenUntilAClickWithoutAdvancing) {
  // Right-click or Delete fades the windows and their buttons out; they stay away, also while
  // weather redraws the screen every frame, until a click brings them back.
  struct Case {
    const char* name;
    const char* setup;
    const char* hide;
    bool realWindow = false;
  } cases[] = {
      {"right-click", "", "25 rclick 10 10"},
      {"Delete", "", "25 key delete"},
      {"right-click in the rain", "<RainPow 60>\n<Rain on>\n", "25 rclick 10 10"},
      {"Delete in novel mode in the rain", "<WinMode Novel>\n<RainPow 60>\n<Rain on>\n", "25 key delete"},
      {"right-click in the rain in a real window", "<RainPow 60>\n<Rain on>\n", "25 rclick 10 10", true},
  };
  const bool windows = TestGame::CanOpenWindows();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.realWindow && !windows) continue;  // no virtual X server here
    TestGame g;
    AddCommon(g);
    // The buttons' pictures: an opaque light strip where they are cut from.
    g.AddPicture("syswin.bmp", 800, 60, [](int, int) { return Colour{220, 220, 220}; }, [](int, int) { return 255; });
    g.AddScript("main.txt", std::string("<WinImage win.bmp>\n<WinFrame on>\n<WinSetDsp on>\n") + c.setup +
                                "<BgSet red.bmp>\n<UpDate Normal>\n<Mov page,1>\nHello.<KW>\n<Mov page,2>\nAgain.<KW>\n#\n");
    ASSERT_EQ(g.Build(), "");
    Outcome r = Play(g, 66, std::string(c.hide) + "\n50 click 10 10\n", {20, 40, 45, 65}, 8888, c.realWindow);
    ASSERT_EQ(r.result.exitCode, 0) << r.result.err;
    // What the windows cover: the window picture and its text, and the buttons at the right.
    std::vector<std::pair<int, int>> window, buttons;
    for (int y = 0; y < 600; y += 5)
      for (int x = 0; x < 800; x += 5)
        if (!(r.shots[20].At(x, y) == kRed)) (x >= 700 && y >= 380 ? buttons : window).emplace_back(x, y);
    ASSERT_GT(window.size(), 200u) << "no window on the screen";
    ASSERT_GT(buttons.size(), 20u) << "no window buttons on the screen";
    for (int frame : {40, 45}) {
      EXPECT_GT(RedShare(r.shots[frame], window), 0.95) << "frame " << frame << ": the window is still shown";
      EXPECT_GT(RedShare(r.shots[frame], buttons), 0.95) << "frame " << frame << ": the buttons are still shown";
    }
    EXPECT_LT(RedShare(r.shots[65], window), 0.05) << "the window did not come back";
    EXPECT_LT(RedShare(r.shots[65], buttons), 0.05) << "the buttons did not come back";
    EXPECT_EQ(r.vars["page"], 1) << "a click that shows the window must not advance the text";
  }
}

// The window buttons' soft edges are blended onto the screen as it is under them, each frame
// anew: a half-transparent button looks the same after a second as in its first frame.
TEST(GameMainPlay, TheWindowButtonsLookTheSameFrameAfterFrame) {
  TestGame g;
  AddCommon(g);
  // The buttons' pictures: black at half opacity where they are cut from.
  g.AddPicture("syswin.bmp", 800, 60, [](int, int) { return Colour{0, 0, 0}; },
               [](int x, int) { return x >= 570 ? 128 : 0; });
  g.AddScript("main.txt", "<WinImage win.bmp>\n<WinFrame on>\n<WinSetDsp on>\n<BgSet red.bmp>\n<UpDate Normal>\n"
                          "Hello.<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Outcome r = Play(g, 62, "", {20, 60});
  ASSERT_EQ(r.result.exitCode, 0) << r.result.err;
  // Inside the save button (drawn at (711, 389), 30 × 30), over the red scene: half red.
  for (int frame : {20, 60}) {
    const Colour c = r.shots[frame].At(725, 395);
    EXPECT_TRUE(Near(c, Colour{127, 0, 0}, 6)) << "frame " << frame << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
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
