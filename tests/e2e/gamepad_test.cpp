// Game controllers end to end, through the input script's pad events: the title's buttons, a
// choice, advancing and auto page, the backlog, and a dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/extra_screens_fixture.h"
#include "platform/text_codec.h"
#include "support/test_game.h"

using testsupport::Colour;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

std::map<std::string, int> Play(TestGame& g, const std::string& input, int frames, std::string* err = nullptr,
                                bool fromTitle = false) {
  std::ofstream(g.File("input.txt")) << input;
  std::vector<std::string> args{"--frames", std::to_string(frames), "--input", g.File("input.txt"), "--dump-vars",
                                g.File("vars.txt")};
  if (!fromTitle) args.insert(args.begin(), {"--start", "main.txt"});
  auto r = g.Run(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  if (err) *err = r.err;
  return ReadVariables(g.File("vars.txt"));
}

TEST(Gamepad, TheDpadAndAStartAGameFromTheTitle) {
  TestGame g;
  g.AddSolidPicture(platform::cp932ToUtf8(platform::sjis("ブランドロゴ.bmp")), 800, 600, Colour{200, 40, 40});
  g.AddSolidPicture(platform::cp932ToUtf8(platform::sjis("NVAロゴ.bmp")), 800, 600, Colour{200, 40, 40});
  for (int i = 1; i <= 5; ++i) g.AddSolidPicture("title_base00" + std::to_string(i) + ".bmp", 800, 600, Colour{40, 40, 200});
  g.AddSolidPicture("Title_button.bmp", 510, 210, Colour{120, 120, 120});
  g.AddVariable("played");
  g.AddScript("main.txt", "<Mov played,1>\n#\n");
  ASSERT_EQ(g.Build(), "");
  // The opening's fades end by about frame 290.
  EXPECT_EQ(Play(g, "330 pad dpdown\n340 pad a\n", 420, nullptr, true)["played"], 1);
  EXPECT_EQ(Play(g, "330 pad dpdown\n", 420, nullptr, true)["played"], 0);
}

class GamepadInPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
    g.AddSolidPicture("bg.bmp", 800, 600, Colour{90, 90, 160});
    g.AddVariable("picked");
    g.AddVariable("page");
    g.AddScript("main.txt",
                "<WinImage win.bmp>\n<BgSet bg.bmp>\n<UpDate Normal>\n"
                "<Mov page,1>\nいち<KW>\n<Mov page,2>\nに<KW>\n<Mov page,3>\nさん<KW>\n"
                "<SltAdd 0,どうしよう>\n<SltAdd 1,left,左へ行く>\n<SltAdd 2,right,右へ行く>\n<SltRun>\n"
                "<Mov picked,9>\n#\n"
                "[left]\n<Mov picked,1>\n#\n"
                "[right]\n<Mov picked,2>\n#\n");
    ASSERT_EQ(g.Build(), "");
  }
  TestGame g;
};

TEST_F(GamepadInPlay, AAdvancesAndThroughTheChoiceTheDpadPicks) {
  struct Case {
    const char* input;
    int page, picked;
  } cases[] = {
      {"30 pad a\n", 2, 0},
      {"30 pad a\n45 pad a\n60 pad a\n80 pad a\n", 3, 1},                   // the first line to pick
      {"30 pad a\n45 pad a\n60 pad a\n75 pad dpdown\n85 pad a\n", 3, 2},    // a step down
      {"30 pad a\n45 pad a\n60 pad a\n75 pad dpup\n85 pad dpup\n95 pad a\n", 3, 1},
      {"30 pad back\n", 3, 0},  // auto page runs on to the choice
  };
  for (const Case& c : cases) {
    auto vars = Play(g, c.input, 400);
    EXPECT_EQ(vars["page"], c.page) << c.input;
    EXPECT_EQ(vars["picked"], c.picked) << c.input;
  }
}

TEST_F(GamepadInPlay, TheShoulderOpensTheBacklogBClosesItAndADialog) {
  std::string err;
  // The backlog opens over page 2; B closes it and A goes on.
  auto vars = Play(g, "30 pad a\n50 pad leftshoulder\n60 pad b\n70 pad a\n", 120, &err);
  EXPECT_EQ(vars["page"], 3) << err;
  // Without B the backlog stays open and A (Enter) closes it instead of advancing.
  auto held = Play(g, "30 pad a\n50 pad leftshoulder\n70 pad a\n", 120, &err);
  EXPECT_EQ(held["page"], 2) << err;
  // In the backlog the D-pad scrolls: down past the newest page closes it, and A goes on.
  auto scrolled = Play(g, "30 pad a\n50 pad leftshoulder\n60 pad dpdown\n70 pad a\n", 120, &err);
  EXPECT_EQ(scrolled["page"], 3) << err;
  // In the save dialog B is Escape.
  Play(g, "30 key s\n40 pad b\n", 60, &err);
  EXPECT_NE(err.find("dialog: 114 open save"), std::string::npos) << err;
  EXPECT_NE(err.find("dialog: 114 closed"), std::string::npos) << err;
}

TEST(Gamepad, TheDpadMovesOntoAnExtraScreensEntryAndAPlaysItBLeaves) {
  using namespace extras;
  TestGame g;
  GameSetup s;
  s.sceneTable = "rep1.txt,G_s1\nrep2.txt,G_s2\n0\n";
  s.mainScript = "<Mov G_s1,1>\n<Mov G_s2,1>\n#\n";
  for (const char* v : {"G_s1", "G_s2", "G_one", "G_two"}) g.AddVariable(v, 0, 0, 100);
  g.AddVariable("g_scene_mode", 0, 0, 2);
  g.AddVariable("g_scene_no", 0, 0, 100);
  g.AddScript("rep1.txt", "<Add G_one,1>\n#\n");
  g.AddScript("rep2.txt", "<Add G_two,1>\n#\n");
  Build(g, s);
  const int t = kTitleReady + 10;  // the story ran first, the title is up
  struct Case {
    const char* pads;
    int one, two;
  } cases[] = {
      {"dpright a", 1, 0},           // from left of the first entry (316, 200) onto it
      {"dpright dpright a", 0, 1},   // and on to the second (500, 200)
      {"dpright b a", 0, 0},         // B left for the title before A
  };
  for (const Case& c : cases) {
    std::string in = Line(t, "click", kSceneButton[0], kSceneButton[1]) + Line(t + 18, "move", 200, 200);
    std::filesystem::remove(g.Folder() + "/sys/system.dat");  // the globals start at 0 each time
    int frame = t + 35;
    std::istringstream pads(c.pads);
    for (std::string b; pads >> b; frame += 6) in += std::to_string(frame) + " pad " + b + "\n";
    Outcome r = extras::Play(g, in, {}, t + 90, true);
    EXPECT_EQ(r.vars["G_one"], c.one) << c.pads << "\n" << r.err;
    EXPECT_EQ(r.vars["G_two"], c.two) << c.pads;
  }
}

}  // namespace
