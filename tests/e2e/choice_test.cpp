// Choices end to end: text choices picked by keyboard and mouse, unlabelled lines that cannot be
// picked, and picture choices found by the mask colour under the pointer.
#include <gtest/gtest.h>

#include <fstream>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

int PlayAndRead(TestGame& g, const std::string& input, int frames = 200) {
  std::ofstream(g.File("input.txt")) << input;
  auto r = g.Run({"--start", "main.txt", "--frames", std::to_string(frames), "--input", g.File("input.txt"),
                  "--dump-vars", g.File("vars.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return ReadVariables(g.File("vars.txt"))["picked"];
}

void BuildTextChoice(TestGame& g) {
  g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
  g.AddSolidPicture("bg.bmp", 800, 600, Colour{90, 90, 160});
  g.AddVariable("picked");
  g.AddScript("main.txt",
              "<WinImage win.bmp>\n<BgSet bg.bmp>\n<UpDate Normal>\n"
              "<SltAdd 0,どうしよう>\n<SltAdd 1,left,左へ行く>\n<SltAdd 2,right,右へ行く>\n<SltRun>\n"
              "<Mov picked,9>\n#\n"
              "[left]\n<Mov picked,1>\n#\n"
              "[right]\n<Mov picked,2>\n#\n");
  ASSERT_EQ(g.Build(), "");
}

TEST(Choices, KeyboardStepsOverSelectableLinesAndWraps) {
  TestGame g;
  BuildTextChoice(g);
  struct Case {
    const char* keys;
    int picked;
  } cases[] = {
      // Cursor follow is on by default: the pointer glides onto the first line that can be picked
      // (line 1: line 0 has no label), and the keys step on from there.
      {"", 1},
      {"down", 2},
      {"down down", 1},       // past the last: back to the first selectable one
      {"up", 2},              // before the first: round to the last, over the unlabelled line
      {"up up down", 2},
  };
  for (const Case& c : cases) {
    std::string input;
    int frame = 20;
    for (const char* k = c.keys; *k;) {
      const char* end = k;
      while (*end && *end != ' ') ++end;
      input += std::to_string(frame) + " key " + std::string(k, end) + "\n";
      frame += 10;
      k = *end ? end + 1 : end;
    }
    input += std::to_string(frame + 10) + " key enter\n";
    EXPECT_EQ(PlayAndRead(g, input), c.picked) << c.keys;
  }
}

TEST(Choices, HighlightBarFollowsThePointerAndTheKeys) {
  TestGame g;
  BuildTextChoice(g);
  // The window stands at (0, 0): line k of the choice (20-pixel font, 13 pixels apart) has its
  // rectangle's top at 40 + 13 + 33k, and the 600 × 24 bar starts at x 30.
  const auto lineTop = [](int k) { return 53 + 33 * k; };
  const Colour bg{90, 90, 160};
  // (0, 128, 255) at alpha 128 over the background.
  const Colour bar{45, 109, 207};
  struct Case {
    const char* input;
    int lit;  // the line under the bar, -1 none
    bool realWindow = false;  // the pointer really moved, in a window on a virtual X server
  } cases[] = {
      {"", 1},                          // the pointer glides onto the first line that can be picked
      {"25 move 300 125", 2},           // the pointer on line 2
      {"25 move 300 65", -1},           // line 0 has no label: never highlighted
      {"25 move 700 300", -1},          // off every line
      {"25 key down", 2},               // a step from line 1
      {"25 key down\n35 key down", 1},  // and round past the last line
      {"25 move 700 300\n35 key up", 1},  // nothing hovered: a key lands on the first line to pick
      {"", 1, true},
      {"25 key down", 2, true},
  };
  const bool windows = TestGame::CanOpenWindows();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.input) + (c.realWindow ? " (real window)" : ""));
    if (c.realWindow && !windows) continue;  // no virtual X server here
    std::ofstream(g.File("input.txt")) << c.input << "\n";
    const std::string shot = g.File("bar.png");
    const std::vector<std::string> args{"--start", "main.txt", "--frames", "50", "--input", g.File("input.txt"),
                                        "--screenshot", "48:" + shot};
    auto r = c.realWindow ? g.RunInWindow(args) : g.Run(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    testsupport::Picture p;
    ASSERT_TRUE(testsupport::ReadPng(shot, p));
    for (int k = 0; k < 3; ++k) {
      // Right of the text, inside the bar's width; the bar's first and last rows too.
      for (int y : {lineTop(k), lineTop(k) + 12, lineTop(k) + 23}) {
        const Colour got = p.At(600, y);
        EXPECT_TRUE(testsupport::Near(got, k == c.lit ? bar : bg))
            << "line " << k << " row " << y << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
      }
    }
    EXPECT_TRUE(testsupport::Near(p.At(631, lineTop(c.lit < 0 ? 1 : c.lit) + 12), bg)) << "the bar is 600 wide";
  }
}

TEST(Choices, AClickWithNothingHoveredPicksNothing) {
  TestGame g;
  BuildTextChoice(g);
  // The top-left corner of the screen is no choice's: the story waits at the choice.
  EXPECT_EQ(PlayAndRead(g, "20 click 2 2\n40 click 2 2\n"), 0);
}

TEST(Choices, PictureChoicesByMaskColourWithTheLowerSlotWinning) {
  TestGame g;
  g.AddSolidPicture("bg.bmp", 800, 600, Colour{90, 90, 160});
  g.AddPicture("mask.bmp", 800, 600, [](int x, int) { return x < 400 ? Colour{255, 0, 0} : Colour{0, 0, 255}; });
  g.AddVariable("picked");
  g.AddScript("main.txt",
              "<BgSet bg.bmp>\n<UpDate Normal>\n<SltMaskSet mask.bmp>\n"
              "<SltMaskAdd 12,red,255,0,0>\n<SltMaskAdd 5,blue5,0,0,255>\n<SltMaskAdd 3,blue3,0,0,255>\n"
              "<SltMaskRun>\n<Mov picked,9>\n#\n"
              "[red]\n<Mov picked,12>\n#\n[blue3]\n<Mov picked,3>\n#\n[blue5]\n<Mov picked,5>\n#\n");
  ASSERT_EQ(g.Build(), "");
  EXPECT_EQ(PlayAndRead(g, "20 click 100 300\n"), 12);
  EXPECT_EQ(PlayAndRead(g, "20 click 700 300\n"), 3);
}

}  // namespace
