// The menu commands and the option dialog end to end: headless runs driven by menu commands and
// dialog events, checked in the mixed audio, the screenshots and the menu's logged marks.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "sound_fixtures.h"
#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::TestGame;

namespace {

using fixtures::rmsBetween;

// The RMS of the 440 Hz test tone (amplitude 12,000) at a BGM level (0–100, 70 cB a step).
double ToneAt(int level) { return 12000 / std::sqrt(2.0) * std::pow(10.0, -level * 70 / 2000.0); }

// A story that plays a looping tone as BGM over a black picture and waits on its first page.
void MakeGame(TestGame& g) {
  g.AddSolidPicture("black.bmp", 800, 600, Colour{0, 0, 0});
  g.AddSolidPicture("win.bmp", 800, 150, Colour{0, 0, 0});
  g.AddMember("bgm", "theme.ogg", fixtures::encodeOgg(fixtures::sine(44100, 2, 44100, 440), 2, 44100));
  g.AddScript("main.txt", "<BgSet black.bmp>\n<UpDate>\n<WinFrame on>\n<SndPlay bgm01, theme.ogg, loop>\nthe first page<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
}

struct Played {
  testsupport::ProcessResult result;
  std::vector<int16_t> audio;
};

Played Play(TestGame& g, int frames, const std::string& input, std::vector<std::string> extra = {}, bool story = true) {
  std::ofstream(g.File("input.txt")) << input;
  const std::string wav = g.File("out.wav");
  std::vector<std::string> args{"--frames", std::to_string(frames), "--input", g.File("input.txt"), "--audio-out", wav};
  if (story) args.insert(args.begin(), {"--start", "main.txt"});
  args.insert(args.end(), extra.begin(), extra.end());
  Played run;
  run.result = g.Run(args);
  EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
  int rate = 0, channels = 0;
  fixtures::readWav16(wav, run.audio, &rate, &channels);
  return run;
}

bool Logged(const Played& r, const std::string& line) { return r.result.err.find(line) != std::string::npos; }

TEST(MenuCommands, BgmMuteSilencesTheMusicAndTheCheckMarkFollows) {
  TestGame g;
  MakeGame(g);
  const Played r = Play(g, 150, "45 command 40037\n90 command 40037\n");
  EXPECT_TRUE(Logged(r, "menu: 40037 checked")) << r.result.err;
  EXPECT_TRUE(Logged(r, "menu: 40037 unchecked")) << r.result.err;
  EXPECT_NEAR(rmsBetween(r.audio, 500, 1400), ToneAt(20), 60);
  EXPECT_EQ(rmsBetween(r.audio, 1600, 2900), 0);
  EXPECT_NEAR(rmsBetween(r.audio, 3200, 4900), ToneAt(20), 60);
}

TEST(OptionDialog, SoundPageVolumeOneHundredLowersTheBgmBySeventyDecibels) {
  TestGame g;
  MakeGame(g);
  // Asked for during play, the sound page opens at the scene's next safe point.
  const Played r = Play(g, 150, "40 command 40035\n44 set 1045 100\n46 control 1029\n");
  EXPECT_TRUE(Logged(r, "dialog: 109 open options")) << r.result.err;
  EXPECT_FALSE(Logged(r, "has no control")) << r.result.err;
  EXPECT_NEAR(rmsBetween(r.audio, 300, 1200), ToneAt(20), 60);
  const double after = rmsBetween(r.audio, 2500, 4900);
  EXPECT_NEAR(after, ToneAt(100), 1.0);
  EXPECT_NEAR(20 * std::log10(rmsBetween(r.audio, 300, 1200) / after), 56.0, 1.0);  // from 14 dB down to 70
}

}  // namespace

namespace {

TEST(OptionDialog, WindowColourAndOpacityShowInTheNextFrame) {
  TestGame g;
  MakeGame(g);
  const std::string before = g.File("before.png"), after = g.File("after.png");
  // Red typed as 300 (kept at 255), green and blue 0, opacity 255.
  const Played r = Play(g, 60,
                        "40 command 40032\n42 set 1044 300\n43 set 1052 0\n44 set 1054 255\n45 control 1029\n",
                        {"--screenshot", "38:" + before, "--screenshot", "55:" + after});
  Picture a, b;
  ASSERT_TRUE(ReadPng(before, a));
  ASSERT_TRUE(ReadPng(after, b));
  int red = 0, blue = 0;
  // The window's inner area below its first line of text.
  for (int y = 100; y < 185; y += 4)
    for (int x = 20; x < 720; x += 4) {
      red += b.At(x, y) == Colour{255, 0, 0};
      blue += testsupport::Near(a.At(x, y), Colour{0, 0, 60}, 4);
    }
  const int samples = 22 * 175;
  EXPECT_EQ(blue, samples);  // the default dark blue at opacity 110 over black
  EXPECT_EQ(red, samples);
  EXPECT_EQ(b.At(400, 300), (Colour{0, 0, 0}));  // and nothing outside the window
}

}  // namespace

namespace {

// Both ids of a toggling command flip the setting and its one mark on the menu bar.
TEST(MenuCommands, TogglesFlipTheirSettingAndMarkFromEitherId) {
  struct Case {
    int barId;
    int popupId;
    bool onByDefault;
  } cases[] = {{40038, 40088, false}, {40101, 40087, false}, {40037, 40089, false}, {40040, 40086, false},
               {40041, 40085, false}, {40042, 40084, true},  {40108, 40108, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.barId);
    TestGame g;
    MakeGame(g);
    const Played r = Play(g, 40, "20 command " + std::to_string(c.popupId) + "\n30 command " + std::to_string(c.barId) + "\n");
    const std::string id = "menu: " + std::to_string(c.barId) + " ";
    const size_t first = r.result.err.find(id + (c.onByDefault ? "unchecked" : "checked"));
    const size_t second = r.result.err.find(id + (c.onByDefault ? "checked" : "unchecked"), first + 1);
    EXPECT_NE(first, std::string::npos) << r.result.err;
    EXPECT_NE(second, std::string::npos) << r.result.err;
  }
}

TEST(MenuCommands, ScreenModesFromTheMenuAndAltEnterMoveTheScreenItems) {
  TestGame g;
  MakeGame(g);
  const Played r = Play(g, 50, "10 command 40016\n20 command 40074\n30 command 40073\n40 altkey enter\n");
  const std::string& e = r.result.err;
  size_t at = 0;
  for (const char* line : {"menu: 40016 checked", "menu: 40015 unchecked", "menu: 40016 unchecked", "menu: 40015 checked",
                           "menu: 40016 checked", "menu: 40016 unchecked"}) {
    at = e.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << e;
    ++at;
  }
}

TEST(MenuCommands, TheVersionBoxNamesTheGameAndTheEngine) {
  const std::string version = std::string("Tsumugi ") + TSUMUGI_VERSION;
  struct Case {
    const char* ini;     // tsumugi.ini, or null for none
    std::string box;     // the logged box: caption, text
  } cases[] = {
      // A game without a title of its own is Tsumugi's: the version, not the name twice.
      {nullptr, "messagebox: Tsumugi: " + version + " -> ok"},
      // Title= names the game: the caption and the first line, the engine's version under it.
      {"Title=春をほどく糸\n", "messagebox: 春をほどく糸: 春をほどく糸\n" + version + " -> ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    TestGame g;
    MakeGame(g);
    if (c.ini) std::ofstream(g.Folder() + "/tsumugi.ini") << c.ini;
    const Played r = Play(g, 20, "10 command 40046\n");
    EXPECT_TRUE(Logged(r, c.box)) << r.result.err;
    EXPECT_FALSE(Logged(r, "unknown key")) << r.result.err;
  }
}

TEST(OptionDialog, TheOKeyOpensTheFontPageAtTheTitleAndDuringPlay) {
  // At the title the application opens it; during play the scene does, on its request.
  for (bool story : {false, true}) {
    SCOPED_TRACE(story);
    TestGame g;
    MakeGame(g);
    const Played r = Play(g, 40, "30 key o\n32 control 1034\n34 control 1030\n", {}, story);
    EXPECT_TRUE(Logged(r, "dialog: 109 open options")) << r.result.err;
    EXPECT_FALSE(Logged(r, "has no control")) << r.result.err;
  }
  // The menu's option items open it at the title too, on their page.
  TestGame g;
  MakeGame(g);
  const Played r = Play(g, 40, "20 command 40093\n22 set 1045 50\n24 control 1030\n", {}, false);
  EXPECT_TRUE(Logged(r, "dialog: 109 closed")) << r.result.err;
  EXPECT_FALSE(Logged(r, "has no control")) << r.result.err;
}

TEST(OptionDialog, CancelKeepsTheVolumeAndDefaultsThenApplyRestoreIt) {
  TestGame g;
  MakeGame(g);
  // 100 and cancelled: unchanged. 100 applied: silent but for 70 dB. Defaults applied: level 20.
  const Played r = Play(g, 200,
                        "30 command 40035\n32 set 1045 100\n34 control 1030\n"
                        "70 command 40035\n72 set 1045 100\n74 control 1029\n"
                        "120 command 40035\n122 control 1031\n124 control 1029\n");
  EXPECT_NEAR(rmsBetween(r.audio, 1300, 2100), ToneAt(20), 60);
  EXPECT_NEAR(rmsBetween(r.audio, 2700, 3600), ToneAt(100), 1.0);
  EXPECT_NEAR(rmsBetween(r.audio, 4400, 6000), ToneAt(20), 60);
}

}  // namespace

namespace {

// The colour of a speaker is chosen by a double click on its row: the row then shows the new
// colour on its inverse, and "更新" keeps it.
TEST(OptionDialog, DoubleClickOnASpeakerPicksItsColour) {
  TestGame g;
  g.AddTable("name.csv", "255,0,0,Aoi\r\n0,0,255,Ren\r\n");
  MakeGame(g);
  const std::string before = g.File("before.png"), chosen = g.File("chosen.png"), reopened = g.File("again.png");
  // The message page at the title; two clicks on Aoi's row; green in the chooser; OK.
  const Played r = Play(g, 40, "10 command 40033\n14 click 250 205\n16 click 250 205\n20 set 0 00FF00\n22 control 1\n"
                        "28 control 1029\n30 command 40033\n32 move 700 550\n",
                        {"--screenshot", "12:" + before, "--screenshot", "26:" + chosen, "--screenshot", "34:" + reopened},
                        false);
  EXPECT_TRUE(Logged(r, "dialog: 109 open options")) << r.result.err;
  EXPECT_TRUE(Logged(r, "open colour")) << r.result.err;
  Picture a, b;
  ASSERT_TRUE(ReadPng(before, a));
  ASSERT_TRUE(ReadPng(chosen, b));
  auto count = [](const Picture& p, const std::function<bool(Colour)>& match) {
    int n = 0;
    for (int y = 180; y < 300; ++y)
      for (int x = 200; x < 500; ++x) n += match(p.At(x, y));
    return n;
  };
  auto green = [](Colour c) { return c.g > 200 && c.r < 100 && c.b < 100; };
  auto cyan = [](Colour c) { return c == Colour{0, 255, 255}; };
  // Aoi was red on cyan, Ren blue on yellow; now Aoi's name is green (its row selected).
  EXPECT_GT(count(a, cyan), 1000);
  EXPECT_EQ(count(a, green), 0);
  EXPECT_GT(count(b, green), 10);
  EXPECT_EQ(count(b, cyan), 0);
  EXPECT_GT(count(b, [](Colour c) { return c == Colour{255, 255, 0}; }), 1000);
  // Applied and opened again: green on magenta, the inverse.
  Picture c;
  ASSERT_TRUE(ReadPng(reopened, c));
  EXPECT_GT(count(c, [](Colour p) { return p == Colour{255, 0, 255}; }), 1000);
}

}  // namespace

namespace {

TEST(OptionDialog, SettingsSurviveARestartThroughTheSystemFile) {
  TestGame g;
  MakeGame(g);
  // BGM at 100 and a red, opaque window, applied; the run ends and writes sys/system.dat.
  Play(g, 60,
       "40 command 40035\n42 set 1045 100\n43 control 1029\n"
       "44 command 40032\n46 set 1044 255\n47 set 1054 255\n48 control 1029\n");
  const std::string shot = g.File("next.png");
  const Played next = Play(g, 120, "", {"--screenshot", "100:" + shot});
  EXPECT_NEAR(rmsBetween(next.audio, 500, 3800), ToneAt(100), 1.0);
  Picture p;
  ASSERT_TRUE(ReadPng(shot, p));
  EXPECT_EQ(p.At(400, 150), (Colour{255, 0, 140}));  // blue kept its default
}

// The stored screen mode decides the next start: quitting in full screen starts in full screen;
// Alt+Enter back to a window stores the window.
TEST(MenuCommands, TheNextRunStartsInTheStoredScreenMode) {
  struct Case {
    const char* input;
    bool fullNext;
  } cases[] = {{"10 command 40016\n20 answer ok\n20 close\n", true},
               {"10 command 40016\n15 altkey enter\n20 answer ok\n20 close\n", false},
               {"10 command 40073\n15 command 40074\n20 answer ok\n20 close\n", false},
               // Losing the focus returns to a window but keeps the stored full screen.
               {"10 command 40016\n15 focus out\n20 answer ok\n20 close\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    TestGame g;
    MakeGame(g);
    const Played first = Play(g, 100, c.input);
    EXPECT_TRUE(Logged(first, "menu: 40016 checked")) << first.result.err;
    // The first screen item marked at the next start (the run's end returns to a window).
    const Played next = Play(g, 5, "");
    const std::string& e = next.result.err;
    const size_t at = e.find("menu: 4001");
    ASSERT_NE(at, std::string::npos) << e;
    EXPECT_EQ(e.substr(at, 19), c.fullNext ? "menu: 40016 checked" : "menu: 40015 checked") << e;
  }
}

// Losing the focus in full screen returns to a window: the screen items follow the display (so
// full screen can be chosen again), while the stored flag still says full screen.
TEST(MenuCommands, LosingTheFocusReturnsToAWindowAndKeepsTheStoredMode) {
  TestGame g;
  MakeGame(g);
  const Played first = Play(g, 40, "10 command 40016\n15 focus out\n20 focus in\n25 command 40016\n30 focus out\n");
  const std::string& e = first.result.err;
  size_t at = 0;
  for (const char* line : {"menu: 40016 checked", "menu: 40015 checked", "menu: 40016 checked", "menu: 40015 checked"}) {
    at = e.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << e;
    ++at;
  }
  const Played next = Play(g, 5, "");
  EXPECT_NE(next.result.err.find("menu: 40016 checked"), std::string::npos) << next.result.err;
}

}  // namespace

namespace {

// The commands that become the story's requests, and the quit command, as the player sees them.
TEST(MenuCommands, RequestsReachTheStoryAndQuitAsks) {
  struct Case {
    const char* input;
    const char* logged;  // a message box, or empty
    int done;            // the story went past its first page
  } cases[] = {
      {"20 command 40010\n", "", 1},
      {"20 command 40079\n", "", 1},
      {"20 answer cancel\n20 command 40014\n", "タイトルへ戻ります。宜しいですか？ -> cancel", 0},
      {"20 answer cancel\n20 command 40094\n", "タイトルへ戻ります。宜しいですか？ -> cancel", 0},
      {"20 answer cancel\n20 command 40013\n", "Tsumugiを終了します、宜しいですか？ -> cancel", 0},
      {"20 command 40095\n", "", 0},  // "ｹﾞｰﾑに戻る": nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    TestGame g;
    g.AddVariable("done", 0, 0, 1);
    g.AddSolidPicture("black.bmp", 800, 600, Colour{0, 0, 0});
    g.AddScript("main.txt", "<BgSet black.bmp>\n<UpDate>\nfirst<KW>\n<Mov done,1>\nsecond<KW>\n#\n");
    ASSERT_EQ(g.Build(), "");
    const Played r = Play(g, 60, c.input, {"--dump-vars", g.File("vars.txt")});
    if (*c.logged) { EXPECT_TRUE(Logged(r, c.logged)) << r.result.err; }
    EXPECT_EQ(testsupport::ReadVariables(g.File("vars.txt"))["done"], c.done) << r.result.err;
  }
}

}  // namespace

namespace {

// A font change applies to the pages that follow: bold text has more ink than the same text before.
TEST(OptionDialog, AFontChangeShowsOnTheNextPage) {
  TestGame g;
  g.AddSolidPicture("black.bmp", 800, 600, Colour{0, 0, 0});
  g.AddScript("main.txt", "<BgSet black.bmp>\n<UpDate>\n<WinFrame on>\n同じ言葉の頁<KW>\n同じ言葉の頁<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  const std::string before = g.File("before.png"), after = g.File("after.png");
  const Played r = Play(g, 90, "40 command 40034\n42 control 1036\n43 control 1029\n50 click 400 300\n",
                        {"--screenshot", "38:" + before, "--screenshot", "85:" + after});
  EXPECT_FALSE(Logged(r, "has no control")) << r.result.err;
  Picture a, b;
  ASSERT_TRUE(ReadPng(before, a));
  ASSERT_TRUE(ReadPng(after, b));
  auto ink = [](const Picture& p) {
    int n = 0;
    for (int y = 40; y < 120; ++y)
      for (int x = 20; x < 400; ++x) n += p.At(x, y).r > 200;
    return n;
  };
  EXPECT_GT(ink(a), 100);
  EXPECT_GT(ink(b), ink(a) * 11 / 10);
}

}  // namespace
