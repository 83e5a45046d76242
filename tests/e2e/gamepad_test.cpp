// Game controllers end to end, through the input script's pad events: the title's buttons (the
// extra screens' row too), a choice, advancing and auto page, the backlog, and a dialog.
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

TEST(Gamepad, TheProfilesButtonsAreReachedByTheDpadAndArrowsAOpensAPageBLeaves) {
  using namespace extras;
  TestGame g;
  Build(g, GameSetup{});
  const int t = kTitleReady;
  // The buttons' centres: b02 and b03 in the left column, b06 and b07 in the right one.
  const Point second{250, 290}, third{250, 380}, sixth{550, 290}, seventh{550, 380};
  auto at = [](int frame, const std::string& event) { return std::to_string(frame) + " " + event + "\n"; };
  // A on the title's profile button opens the screen, where the pointer rests below the buttons.
  std::string in = Line(t, "move", kProfileButton[0], kProfileButton[1]) + at(t + 2, "pad a") +
                   // During the fade in, the pointer onto b07 and A: taken, they would light it
                   // and open its page; then the D-pad, which would move onto b07 from below.
                   Line(t + 5, "move", seventh.x, seventh.y) + at(t + 6, "pad a") +
                   Line(t + 8, "move", kProfileButton[0], kProfileButton[1]) + at(t + 9, "pad dpup") +
                   // The pointer from below onto b07, then left, up and right: b03, b02, b06.
                   at(t + 50, "key up") + at(t + 56, "pad dpleft") + at(t + 62, "pad dpup") +
                   at(t + 68, "pad dpright") + at(t + 74, "pad a") +
                   // On the page the arrows have nothing to reach; Enter goes back to the menu.
                   at(t + 118, "pad dpdown") + at(t + 124, "key enter") +
                   // Down onto b07, A shows it, B back to the menu and B again to the title.
                   at(t + 165, "pad dpdown") + at(t + 170, "pad a") + at(t + 208, "pad b") + at(t + 246, "pad b");
  const std::vector<int> shots = {t + 45, t + 72, t + 115, t + 160, t + 168, t + 205, t + 243, t + 290};
  Outcome r = extras::Play(g, in, shots, t + 291, false);
  ASSERT_EQ(r.shots.size(), shots.size()) << r.err;
  ExpectColours(r, {
      {0, {400, 20}, kProfileBack, "the menu is up; A in its fade opened nothing"},
      {0, seventh, kProfileNormal, "neither the pointer nor the D-pad in the fade lit b07"},
      {1, sixth, kProfileLit, "up, left, up and right end on b06"},
      {1, second, kProfileNormal, "the button left is no longer lit"},
      {1, seventh, kProfileNormal, "nor the first one reached"},
      {2, {400, 20}, ProfilePage(6), "A shows b06.bmp"},
      {3, {400, 20}, kProfileBack, "Enter on the page: back to the menu"},
      {3, sixth, kProfileLit, "with b06 still lit"},
      {3, seventh, kProfileNormal, "the D-pad on the page moved nothing"},
      {4, seventh, kProfileLit, "down onto b07"},
      {4, sixth, kProfileNormal, "b06 no longer lit"},
      {4, third, kProfileNormal, "the left column untouched"},
      {5, {400, 20}, ProfilePage(7), "A shows b07.bmp"},
      {6, {400, 20}, kProfileBack, "B on the page: back to the menu"},
      {7, {400, 20}, kTitle, "B on the menu leaves for the title"},
  });
  // The keys alone: up the right column onto b05, right (up the diagonal) onto the exit,
  // Enter leaves.
  const Point fifth{550, 200};
  r = extras::Play(g,
                   Line(t, "move", kProfileButton[0], kProfileButton[1]) + at(t + 2, "key enter") +
                       at(t + 50, "key up") + at(t + 53, "key up") + at(t + 56, "key up") +
                       at(t + 59, "key right") + at(t + 65, "key enter"),
                   {t + 58, t + 62, t + 105}, t + 106, false);
  ASSERT_EQ(r.shots.size(), 3u) << r.err;
  ExpectColours(r, {
      {0, fifth, kProfileLit, "three steps up: b05"},
      {1, fifth, kProfileNormal, "b05 left for the exit"},
      {1, {400, 20}, kProfileBack, "still on the menu"},
      {2, {400, 20}, kTitle, "Enter on the exit leaves for the title"},
  });
}

TEST(Gamepad, TheDpadReachesTheTitlesExtraRowAndAOpensTheMusicRoom) {
  using namespace extras;
  TestGame g;
  Build(g, GameSetup{});
  const int t = kTitleReady;
  const Point music{kMusicButton[0], kMusicButton[1]}, cg{kCgButton[0], kCgButton[1]}, quit{400, 475};
  constexpr Colour kLit{160, 160, 160};
  // The D-pad six frames apart, then A; each way ends on the music room's button.
  const char* const ways[] = {
      "dpdown dpdown dpdown dpdown dpright dpright",  // start, load, quit, then the row: CG on to music
      "dpright dpup dpdown dpright dpright",          // onto the row's first, up to quit and back down
      "dpleft dpleft",                                // the row from its other end
  };
  for (const char* way : ways) {
    std::string in;
    int frame = t;
    std::istringstream pads(way);
    for (std::string b; pads >> b; frame += 6) in += std::to_string(frame) + " pad " + b + "\n";
    in += std::to_string(frame + 6) + " pad a\n";
    Outcome r = extras::Play(g, in, {frame + 3, frame + 50}, frame + 51, false);
    ASSERT_EQ(r.shots.size(), 2u) << way << "\n" << r.err;
    SCOPED_TRACE(way);
    ExpectColours(r, {
        {0, music, kLit, "the music room's button is lit"},
        {0, cg, kButtonNormal, "the CG gallery's is not"},
        {0, quit, kButtonNormal, "nor quit"},
        {1, {700, 36}, kMusicBack, "A opened the music room"},
    });
  }
}
}  // namespace
