// The player's comforts end to end: the quick save and load (F5, F9, the load dialog's button),
// the automatic save (return to the title, quit, minutes of play), F12 screenshots and their
// notes, and going back to a page from the backlog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/extra_screens_fixture.h"
#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

namespace fs = std::filesystem;

// Four pages; `page` counts the pages reached, `score` adds up, G_seen is a global.
const char* const kStory =
    "<WinImage win.bmp>\n<WinMode adv>\n<BgSet red.bmp>\n<UpDate Normal>\n"
    "<Mov page,1>\n<Mov score,10>\nいちまいめのページ<KW>\n"
    "<BgSet blue.bmp>\n<UpDate Normal>\n"
    "<Mov page,2>\n<Add score,5>\n<Mov G_seen,1>\nにまいめのページ<KW>\n"
    "<Mov page,3>\n<Add score,7>\nさんまいめのページ<KW>\n"
    "<Mov page,4>\n<Add score,100>\nよんまいめのページ<KW>\n#\n";

class PlayerComforts : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddSolidPicture("red.bmp", 800, 600, Colour{200, 0, 0});
    game.AddSolidPicture("blue.bmp", 800, 600, Colour{0, 0, 200});
    game.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
    game.AddVariable("page");
    game.AddVariable("score");
    game.AddVariable("G_seen");
    game.AddScript("main.txt", kStory);
    ASSERT_EQ(game.Build(), "");
    pictures = game.File("pictures");
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  }
  void TearDown() override { unsetenv("XDG_PICTURES_DIR"); }

  std::map<std::string, int> Play(const std::string& input, int frames, std::vector<std::string> extra = {}) {
    std::ofstream(game.File("input.txt")) << input;
    std::vector<std::string> args{"--frames", std::to_string(frames), "--input", game.File("input.txt"),
                                  "--dump-vars", game.File("vars.txt")};
    if (!startAtTitle) args.insert(args.begin(), {"--start", "main.txt"});
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = game.Run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    err = r.err;
    return ReadVariables(game.File("vars.txt"));
  }
  bool Logged(const std::string& line) const { return err.find(line) != std::string::npos; }
  std::string SaveFile(const std::string& name) const { return game.Folder() + "/save/" + name; }
  std::string Shot(int frame, const std::string& name) { return std::to_string(frame) + ":" + game.File(name); }

  TestGame game;
  std::string err;
  std::string pictures;
  bool startAtTitle = false;
};

// Page 1 waits from about frame 10; each click goes on to the next page.
constexpr const char* kQuickSaveOnPageTwo =
    "30 click 400 300\n"
    "60 key f5\n"
    "80 click 400 300\n";

TEST_F(PlayerComforts, F5SavesBesideTheNumberedSavesAndF9LoadsItAfterTheQuestion) {
  auto played = Play(std::string(kQuickSaveOnPageTwo) + "100 answer ok\n100 key f9\n", 130,
                     {"--screenshot", Shot(62, "note.png"), "--screenshot", Shot(59, "before.png")});
  EXPECT_TRUE(Logged("note: クイックセーブしました")) << err;
  ASSERT_TRUE(fs::exists(SaveFile("QuickSave.sav"))) << err;
  EXPECT_EQ(fs::file_size(SaveFile("QuickSave.sav")), 180260u);
  EXPECT_TRUE(Logged("messagebox: ロード: ロードしてもよろしいですか -> ok")) << err;
  EXPECT_TRUE(Logged("note: クイックロードしました")) << err;
  EXPECT_EQ(played["page"], 2);
  EXPECT_EQ(played["score"], 15);
  // No numbered slot was written; the note is drawn at the top right for a moment.
  for (const auto& e : fs::directory_iterator(game.Folder() + "/save")) {
    EXPECT_EQ(e.path().filename().string().rfind("File", 0), std::string::npos) << e.path();
  }
  Picture note, before;
  ASSERT_TRUE(ReadPng(game.File("note.png"), note));
  ASSERT_TRUE(ReadPng(game.File("before.png"), before));
  int changed = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 500; x < 800; ++x) changed += !(note.At(x, y) == before.At(x, y));
  EXPECT_GT(changed, 1000);
  int elsewhere = 0;
  for (int y = 100; y < 400; y += 2)
    for (int x = 0; x < 800; x += 2) elsewhere += !(note.At(x, y) == before.At(x, y));
  EXPECT_EQ(elsewhere, 0);

  // Cancel keeps the game where it is.
  auto kept = Play(std::string(kQuickSaveOnPageTwo) + "100 answer cancel\n100 key f9\n", 130);
  EXPECT_EQ(kept["page"], 3);
}

TEST_F(PlayerComforts, F9WithoutAQuickSaveSaysSo) {
  auto vars = Play("30 key f9\n", 50);
  EXPECT_TRUE(Logged("note: クイックセーブがありません")) << err;
  EXPECT_FALSE(Logged("messagebox:")) << err;
  EXPECT_EQ(vars["page"], 1);
}

TEST_F(PlayerComforts, TheLoadDialogOffersTheQuickAndTheAutomaticSave) {
  Play(std::string(kQuickSaveOnPageTwo) + "100 answer ok\n100 key t\n", 130);
  ASSERT_TRUE(fs::exists(SaveFile("QuickSave.sav"))) << err;
  ASSERT_TRUE(fs::exists(SaveFile("AutoSave.sav"))) << err;  // saved on page 3 by the return to the title
  struct Case {
    const char* button;
    int page;
  } cases[] = {{"1090", 2}, {"1091", 3}};
  for (const Case& c : cases) {
    auto vars = Play(std::string("20 key l\n22 answer ok\n22 control ") + c.button + "\n", 60);
    ASSERT_TRUE(Logged("dialog: 114 open load")) << err;
    EXPECT_TRUE(Logged("dialog: 114 closed")) << err;
    EXPECT_EQ(vars["page"], c.page) << c.button;
  }
  // From the title's load button too (the numbered list is unchanged by the two files).
  startAtTitle = true;
  auto fromTitle = Play("", 5);
  EXPECT_EQ(fromTitle["page"], 0);
}

TEST_F(PlayerComforts, AutomaticSavesOnQuitAndAfterTheMinutesOfPlay) {
  struct Case {
    const char* what;
    const char* ini;  // sys/tsumugi.ini, or null for none
    const char* input;
    int frames;
    bool saved;
  } cases[] = {
      {"quit from the close button", nullptr, "30 click 400 300\n60 answer ok\n60 close\n", 100, true},
      {"quit cancelled", nullptr, "30 click 400 300\n60 answer cancel\n60 close\n", 100, false},
      {"one minute of play", "AutoSaveMinutes=1\n", "30 click 400 300\n", 2000, true},
      {"switched off", "AutoSaveMinutes=0\n", "30 click 400 300\n", 2000, false},
      {"the default five minutes not yet reached", nullptr, "30 click 400 300\n", 2000, false},
  };
  for (const Case& c : cases) {
    fs::remove_all(game.Folder() + "/save");
    fs::create_directories(game.Folder() + "/sys");
    fs::remove(game.Folder() + "/sys/tsumugi.ini");
    if (c.ini) std::ofstream(game.Folder() + "/sys/tsumugi.ini") << c.ini;
    Play(c.input, c.frames);
    EXPECT_EQ(fs::exists(SaveFile("AutoSave.sav")), c.saved) << c.what << "\n" << err;
    EXPECT_EQ(Logged("note: オートセーブしました"), c.saved) << c.what;
  }
  // A run that changes no setting writes no settings file.
  EXPECT_FALSE(fs::exists(game.Folder() + "/sys/tsumugi.ini"));
}

TEST_F(PlayerComforts, F12WritesWhatThePlayerSeesWithoutTheNote) {
  Play("30 click 400 300\n60 key f5\n64 key f12\n", 70, {"--screenshot", Shot(63, "seen.png")});
  const std::string prefix = "screenshot: " + pictures + "/Tsumugi/";
  const size_t at = err.find(prefix);
  ASSERT_NE(at, std::string::npos) << err;
  const std::string path = err.substr(at + 12, err.find('\n', at) - at - 12);
  EXPECT_EQ(fs::path(path).extension(), ".png");
  EXPECT_EQ(fs::path(path).filename().string().rfind("Tsumugi ", 0), 0u) << path;
  EXPECT_TRUE(Logged("note: スクリーンショットを保存しました")) << err;
  Picture shot, seen;
  ASSERT_TRUE(ReadPng(path, shot)) << path;
  ASSERT_TRUE(ReadPng(game.File("seen.png"), seen));
  ASSERT_EQ(shot.width, 800);
  ASSERT_EQ(shot.height, 600);
  // The frame before showed the quick save's note; the file has the picture under it.
  int differing = 0, noteArea = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      const bool differs = !(shot.At(x, y) == seen.At(x, y));
      differing += differs;
      noteArea += differs && y < 60 && x >= 500;
    }
  }
  EXPECT_GT(noteArea, 1000);
  EXPECT_EQ(differing, noteArea);
  EXPECT_TRUE(testsupport::Near(shot.At(700, 20), Colour{0, 0, 200})) << int(shot.At(700, 20).b);
}

// The backlog shows the newest page at the top; Page Up steps to older ones. The top page's
// "return here" button is at (154, 4), 20 × 20.
TEST_F(PlayerComforts, GoingBackToABacklogPageEqualsASaveMadeOnItAndLoaded) {
  // Played to page 4, back to page 2 from the backlog.
  const std::string toPageFour = "30 click 400 300\n60 click 400 300\n90 click 400 300\n";
  auto returned = Play(toPageFour + "120 key pageup\n130 key pageup\n132 key pageup\n140 answer ok\n140 click 164 14\n",
                       200, {"--screenshot", Shot(136, "backlog.png")});
  EXPECT_TRUE(Logged("messagebox: 確認: このページに戻りますか？ -> ok")) << err;
  EXPECT_EQ(returned["page"], 2);
  // A save made on page 2 and loaded in another run.
  Play("30 click 400 300\n60 key s\n62 select 0\n64 answer ok\n64 control 1067\n", 80);
  ASSERT_TRUE(fs::exists(SaveFile("File1.sav"))) << err;
  auto loaded = Play("20 key l\n22 select 0\n24 answer ok\n24 control 1067\n", 200);
  EXPECT_EQ(returned, loaded);

  // Reading on from the page gives what reading on from the save gives.
  auto onFromReturn = Play(toPageFour + "120 key pageup\n130 key pageup\n132 key pageup\n140 answer ok\n"
                                        "140 click 164 14\n170 click 400 300\n",
                           200);
  auto onFromLoad = Play("20 key l\n22 select 0\n24 answer ok\n24 control 1067\n50 click 400 300\n", 200);
  EXPECT_EQ(onFromReturn["page"], 3);
  EXPECT_EQ(onFromReturn, onFromLoad);

  // R (a controller's Y) goes back to the page at the top of the backlog.
  auto byKey = Play(toPageFour + "120 key pageup\n130 key pageup\n132 key pageup\n140 answer ok\n140 key r\n", 200);
  EXPECT_TRUE(Logged("messagebox: 確認: このページに戻りますか？ -> ok")) << err;
  EXPECT_EQ(byKey, loaded);
  auto byPad = Play(toPageFour + "120 key pageup\n130 key pageup\n132 key pageup\n140 answer ok\n140 pad y\n", 200);
  EXPECT_EQ(byPad, loaded);

  // Cancel changes nothing.
  auto cancelled = Play(toPageFour + "120 key pageup\n130 key pageup\n132 key pageup\n140 answer cancel\n"
                                     "140 click 164 14\n",
                        200);
  EXPECT_EQ(cancelled["page"], 4);
}

TEST(PlayerComfortsInReplay, ASceneReplayOffersNoReturnAndNoQuickSave) {
  using namespace extras;
  TestGame g;
  GameSetup s;
  s.sceneTable = "rep1.txt,G_s1\n0\n";
  s.mainScript = "<Mov G_s1,1>\n#\n";
  g.AddVariable("G_s1", 0, 0, 1);
  g.AddVariable("g_scene_mode", 0, 0, 2);
  g.AddVariable("g_scene_no", 0, 0, 100);
  g.AddVariable("step", 0, 0, 100);
  g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
  g.AddScript("rep1.txt", "<WinImage win.bmp>\n<Mov step,1>\nいち<KW>\n<Mov step,2>\nに<KW>\n<Mov step,3>\nさん<KW>\n#\n");
  Build(g, s);
  const int t = kTitleReady + 10;
  // The replay: on to its third page, the backlog, a click where the top page's return button
  // would be, F5.
  std::string in = Line(t, "click", kSceneButton[0], kSceneButton[1]) + Line(t + 18, "move", 10, 300) +
                   Line(t + 30, "click", 316, 200) + Line(t + 60, "click", 400, 300) +
                   Line(t + 75, "click", 400, 300) + std::to_string(t + 90) + " key pageup\n" +
                   std::to_string(t + 95) + " key pageup\n" + std::to_string(t + 100) + " answer ok\n" +
                   Line(t + 100, "click", 164, 14) + std::to_string(t + 110) + " key f5\n";
  Outcome r = Play(g, in, {}, t + 130, true);
  EXPECT_NE(r.err.find("menu: 40011 grey"), std::string::npos) << "the replay ran\n" << r.err;
  EXPECT_EQ(r.err.find("このページに戻りますか"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("note: クイックセーブしました"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(g.Folder() + "/save/QuickSave.sav"));
  EXPECT_EQ(r.vars["step"], 3) << r.err;
}

}  // namespace
