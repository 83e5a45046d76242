// The title scene on a small built game: the logo skip, the buttons, and starting a game from
// the title by keyboard alone.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/text_codec.h"
#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Near;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

constexpr Colour kLogo{200, 40, 40};
constexpr Colour kTitleSteps{40, 160, 40};
constexpr Colour kTitle{40, 40, 200};
// The opening without skips ends its last fade by about frame 290; the buttons answer then.
constexpr int kTitleReady = 330;


// A game with every picture the title names, and a story that records that it ran.
void BuildTitleGame(TestGame& g) {
  g.AddSolidPicture(platform::cp932ToUtf8(platform::sjis("ブランドロゴ.bmp")), 800, 600, kLogo);
  g.AddSolidPicture(platform::cp932ToUtf8(platform::sjis("NVAロゴ.bmp")), 800, 600, kLogo);
  for (int i = 1; i <= 4; ++i) g.AddSolidPicture("title_base00" + std::to_string(i) + ".bmp", 800, 600, kTitleSteps);
  g.AddSolidPicture("title_base005.bmp", 800, 600, kTitle);
  // The button sheet: three looks side by side, a grey a little lighter for each.
  g.AddPicture("Title_button.bmp", 510, 210, [](int x, int) {
    uint8_t v = static_cast<uint8_t>(100 + (x / 170) * 60);
    return Colour{v, v, v};
  });
  g.AddVariable("played");
  g.AddScript("main.txt", "<Mov played,1>\n#\n");
}

std::string Write(TestGame& g, const std::string& name, const std::string& text) {
  std::ofstream(g.File(name)) << text;
  return g.File(name);
}

TEST(Title, KeyUpDuringTheFirstLogoFadeJumpsToTheTitlePictures) {
  TestGame g;
  BuildTitleGame(g);
  ASSERT_EQ(g.Build(), "");
  struct Case {
    const char* input;
    Colour at40;
  } cases[] = {{"", kLogo}, {"5 keyup enter\n", kTitleSteps}};
  for (const Case& c : cases) {
    std::string shot = g.File("shot.png");
    auto r = g.Run({"--frames", "41", "--input", Write(g, "input.txt", c.input), "--screenshot", "40:" + shot});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Picture p;
    ASSERT_TRUE(ReadPng(shot, p));
    EXPECT_TRUE(Near(p.At(50, 50), c.at40)) << "input \"" << c.input << "\": " << int(p.At(50, 50).r) << ","
                                          << int(p.At(50, 50).g) << "," << int(p.At(50, 50).b);
  }
}

TEST(Title, ButtonsLightUpUnderThePointerAndAClickBetweenThemSelectsNothing) {
  TestGame g;
  BuildTitleGame(g);
  ASSERT_EQ(g.Build(), "");
  std::string shot = g.File("hover.png");
  std::string input = std::to_string(kTitleReady) + " move 400 400\n" + std::to_string(kTitleReady + 10) +
                      " click 400 422\n";  // between start and load
  auto r = g.Run({"--frames", std::to_string(kTitleReady + 60), "--input", Write(g, "input.txt", input),
                  "--screenshot", std::to_string(kTitleReady + 5) + ":" + shot, "--dump-vars", g.File("vars.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Picture p;
  ASSERT_TRUE(ReadPng(shot, p));
  EXPECT_TRUE(Near(p.At(400, 405), Colour{160, 160, 160})) << "start is highlighted";
  EXPECT_TRUE(Near(p.At(400, 440), Colour{100, 100, 100})) << "load is normal";
  EXPECT_TRUE(Near(p.At(50, 50), kTitle));
  EXPECT_EQ(ReadVariables(g.File("vars.txt"))["played"], 0) << "nothing was started";
}

TEST(Title, StartingAGameByKeyboardAlone) {
  TestGame g;
  BuildTitleGame(g);
  ASSERT_EQ(g.Build(), "");
  // Down selects start and moves the pointer onto it; Enter clicks where the pointer is.
  std::string input = std::to_string(kTitleReady) + " key down\n" + std::to_string(kTitleReady + 10) + " key enter\n";
  std::string shot = g.File("again.png");
  auto r = g.Run({"--frames", std::to_string(kTitleReady + 90), "--input", Write(g, "input.txt", input), "--dump-vars",
                  g.File("vars.txt"), "--screenshot", std::to_string(kTitleReady + 65) + ":" + shot});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadVariables(g.File("vars.txt"))["played"], 1) << r.err;
  // The story ended at once: the whole opening plays again, logos first.
  Picture p;
  ASSERT_TRUE(ReadPng(shot, p));
  EXPECT_TRUE(Near(p.At(50, 50), kLogo));
}

TEST(Title, TheLoadButtonOpensTheLoadDialogAndThePlayGoesOnFromTheSave) {
  TestGame g;
  BuildTitleGame(g);
  g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
  g.AddScript("main.txt", "<WinImage win.bmp>\n<Mov played,1>\nひとつめ<KW>\n<Mov played,2>\n#\n");
  ASSERT_EQ(g.Build(), "");
  // Saved on the first page of a game started directly.
  auto saved = g.Run({"--start", "main.txt", "--frames", "40", "--input",
                      Write(g, "save.txt", "20 key s\n22 select 0\n24 answer ok\n24 control 1067\n")});
  ASSERT_EQ(saved.exitCode, 0) << saved.err;
  // From the title: a cancelled load leaves the title; then slot 1 is loaded and the page clicked on.
  const int t = kTitleReady;
  std::string input = std::to_string(t) + " click 400 440\n" + std::to_string(t + 4) + " control 1071\n" +
                      std::to_string(t + 20) + " click 400 440\n" + std::to_string(t + 24) + " select 0\n" +
                      std::to_string(t + 26) + " answer ok\n" + std::to_string(t + 26) + " control 1067\n" +
                      std::to_string(t + 120) + " click 400 300\n";
  auto r = g.Run({"--frames", std::to_string(t + 160), "--input", Write(g, "input.txt", input), "--dump-vars",
                  g.File("vars.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  size_t first = r.err.find("dialog: 114 open load");
  ASSERT_NE(first, std::string::npos) << r.err;
  EXPECT_NE(r.err.find("dialog: 114 open load", first + 1), std::string::npos) << r.err;
  EXPECT_EQ(ReadVariables(g.File("vars.txt"))["played"], 2) << r.err;
}

}  // namespace
