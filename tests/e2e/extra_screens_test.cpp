// The extra screens end to end: opened from the title's buttons on small built games, checked
// through screenshots and dumped variables — the title's extra buttons, unlocking and viewing in
// the CG gallery, a scene replay, paging, leaving with the right button, clicks during fades.
#include <gtest/gtest.h>

#include "extra_screens_fixture.h"

using namespace extras;
using testsupport::Near;

namespace {

TEST(ExtraScreens, TheTitleShowsTheFourButtonsOnlyWhenItsSheetHoldsTheirRows) {
  struct Case {
    int sheetHeight;
    bool shown;
  } cases[] = {{210, true}, {90, false}};
  for (const Case& c : cases) {
    TestGame g;
    GameSetup s;
    s.titleSheetHeight = c.sheetHeight;
    Build(g, s);
    // A click on the gallery's button: the gallery opens only where the button is shown.
    Outcome r = Play(g, Line(kTitleReady, "click", kCgButton[0], kCgButton[1]), {kTitleReady - 5, kTitleReady + 40},
                 kTitleReady + 41, false);
    ASSERT_EQ(r.shots.size(), 2u);
    const Colour button = r.shots[0].At(kCgButton[0], kCgButton[1]);
    EXPECT_EQ(Near(button, kButtonNormal), c.shown) << c.sheetHeight << ": " << Describe(button);
    EXPECT_TRUE(Near(r.shots[0].At(400, 405), kButtonNormal)) << "the start button stays where it is";
    const Colour after = r.shots[1].At(400, 20);
    EXPECT_TRUE(Near(after, c.shown ? kCgBack : kTitle)) << c.sheetHeight << ": " << Describe(after);
  }
}

// The title after a story run by --start: its buttons answer a little later.
constexpr int kAfterStory = kTitleReady + 10;

constexpr Colour kSeen{250, 120, 120}, kUnseen{120, 250, 120}, kTallTop{0, 250, 250}, kTallBottom{250, 0, 250},
                 kSecond{255, 128, 0};

TEST(ExtraScreens, AShownPictureUnlocksItsEntryWhichShowsItsPicturesScrolledAndFaded) {
  TestGame g;
  g.AddSolidPicture("seen.bmp", 800, 600, kSeen);
  g.AddSolidPicture("unseen.bmp", 800, 600, kUnseen);
  g.AddPicture("tall.bmp", 800, 1200, [](int, int y) { return y < 600 ? kTallTop : kTallBottom; });
  g.AddSolidPicture("second.bmp", 800, 600, kSecond);
  GameSetup s;
  // Entry 0 is seen in play, entry 1 never; entry 2 scrolls down a tall picture, then fades to a second one.
  s.cgTable = "0,seen.bmp\n0,unseen.bmp\n1,tall.bmp,0,second.bmp\n";
  s.mainScript = "<BgSet seen.bmp>\n<UpDate Normal>\n<BgSet tall.bmp>\n<UpDate Normal>\n#\n";
  Build(g, s);
  const int t = kAfterStory;
  const Point slot[3] = {{180, 193}, {400, 193}, {620, 193}};
  std::string in = Line(t, "click", kCgButton[0], kCgButton[1]) + Line(t + 20, "move", 10, 300) +
                   Line(t + 30, "click", slot[1].x, slot[1].y) +   // locked: nothing
                   Line(t + 55, "click", slot[0].x, slot[0].y) +   // fades to seen.bmp
                   Line(t + 85, "click", 10, 300) +                // no second picture: back to the page
                   Line(t + 115, "click", slot[2].x, slot[2].y) +  // the scroll starts
                   Line(t + 135, "rclick", 10, 300) +              // ends the viewing mid-scroll
                   Line(t + 170, "click", slot[2].x, slot[2].y) +  // the scroll again
                   Line(t + 175, "click", 10, 300) +               // cut short: its end
                   Line(t + 185, "click", 10, 300) +               // the second picture
                   Line(t + 215, "click", 10, 300);                // the end of the entry
  const std::vector<int> at = {t + 25, t + 50, t + 80, t + 110, t + 130, t + 165, t + 180, t + 210, t + 240};
  Outcome r = Play(g, in, at, t + 241, true);
  ASSERT_EQ(r.shots.size(), at.size());
  ExpectColours(r, {
      {0, slot[0], PageColour(0), "the seen entry shows its unlocked thumbnail"},
      {0, slot[1], kLocked, "the unseen entry stays locked"},
      {0, {400, 20}, kCgBack, "the gallery's background"},
      {1, {50, 50}, kCgBack, "a click on the locked entry opens nothing"},
      {1, slot[1], Veiled(kLocked), "the thumbnail under the pointer is veiled"},
      {1, slot[0], PageColour(0), "the others are not"},
      {2, {50, 50}, kSeen, "the unlocked entry's picture"},
      {3, {50, 50}, kCgBack, "after its only picture the page comes back"},
      {4, {400, 10}, kTallTop, "the scroll starts at the top edge"},
      {4, {400, 590}, kTallBottom, "and has moved down"},
      {5, {50, 50}, kCgBack, "the right button ended the viewing in the middle of the scroll"},
      {6, {400, 300}, kTallBottom, "a click cuts the scroll short at its bottom edge"},
      {7, {50, 50}, kSecond, "a click shows the entry's next picture"},
      {8, {50, 50}, kCgBack, "past the last picture the page comes back"},
  });
}

TEST(ExtraScreens, WhatWasSeenInPlayIsUnlockedAfterARestart) {
  TestGame g;
  g.AddSolidPicture("seen.bmp", 800, 600, kSeen);
  g.AddSolidPicture("unseen.bmp", 800, 600, kUnseen);
  GameSetup s;
  s.cgTable = "0,seen.bmp\n0,unseen.bmp\n";
  s.sceneTable = "rep1.txt,G_s1\nrep2.txt,G_s2\n";
  s.mainScript = "<BgSet seen.bmp>\n<UpDate Normal>\n<Mov G_s1,1>\n#\n";
  for (const char* v : {"G_s1", "G_s2"}) g.AddVariable(v, 0, 0, 1);
  Build(g, s);
  // The first run plays the story and quits; the second only opens the screens from the title.
  Play(g, "", {}, 20, true);
  const int t = kTitleReady;
  std::string in = Line(t, "click", kCgButton[0], kCgButton[1]) + Line(t + 20, "move", 10, 300) +
                   Line(t + 30, "rclick", 10, 300) + Line(t + 65, "click", kSceneButton[0], kSceneButton[1]) +
                   Line(t + 85, "move", 10, 300);
  const std::vector<int> at = {t + 25, t + 90};
  Outcome r = Play(g, in, at, t + 91, false);
  ASSERT_EQ(r.shots.size(), at.size());
  ExpectColours(r, {
      {0, {180, 193}, PageColour(0), "the picture seen in the first run unlocked its gallery entry"},
      {0, {400, 193}, kLocked, "the other stays locked"},
      {1, {316, 200}, PageColour(0), "the flag set in the first run unlocked its scene"},
      {1, {500, 200}, kLocked, "the other scene stays locked"},
  });
}

TEST(ExtraScreens, AReplayRunsItsScriptAsASceneAndReturnsToTheRecollectionPage) {
  TestGame g;
  GameSetup s;
  // Entry 0 unlocked by the story, entry 1 locked, entry 2 without flags.
  s.sceneTable = "rep1.txt,G_s1\nrep2.txt,G_s2\n0\n";
  s.mainScript = "<Add G_starts,1>\n<Mov G_s1,1>\n#\n";
  for (const char* v : {"G_s1", "G_s2"}) g.AddVariable(v, 0, 0, 1);
  g.AddVariable("G_starts", 0, 0, 100);
  // Globals, so that the new game at the end leaves them as the replay set them.
  for (const char* v : {"G_rmode", "G_rno", "G_replays", "G_replays2"}) g.AddVariable(v, 0, 0, 100);
  g.AddVariable("g_scene_mode", 0, 0, 2);
  g.AddVariable("g_scene_no", 0, 0, 100);
  g.AddScript("rep1.txt", "<Mov G_rmode,g_scene_mode>\n<Mov G_rno,g_scene_no>\n<Add G_replays,1>\n#\n");
  g.AddScript("rep2.txt", "<Add G_replays2,1>\n#\n");
  Build(g, s);
  const int t = kAfterStory;
  std::string in = Line(t, "click", kSceneButton[0], kSceneButton[1]) + Line(t + 18, "move", 10, 300) +
                   Line(t + 25, "click", 500, 200) +   // the locked entry
                   Line(t + 30, "click", 684, 200) +   // the entry without flags
                   Line(t + 35, "click", 316, 200) +   // the replay
                   Line(t + 65, "move", 10, 300) + Line(t + 70, "rclick", 10, 300) +
                   Line(t + 105, "click", 400, 405);   // the title answers again: a new game
  const std::vector<int> at = {t + 22, t + 64, t + 100, t + 28};
  Outcome r = Play(g, in, at, t + 140, true);
  ASSERT_EQ(r.shots.size(), at.size());
  ExpectColours(r, {
      {0, {316, 200}, PageColour(0), "the unlocked entry from the page picture"},
      {0, {500, 200}, kLocked, "the locked entry from the locked picture"},
      {0, {684, 200}, kSceneBack, "an entry without flags is not drawn"},
      {0, {120, 164}, kSceneSheet, "the first page's tab is lit"},
      {0, {120, 220}, kSceneBack, "the second page's tab is not"},
      {1, {50, 300}, kSceneBack, "the replay ended on the recollection page"},
      {1, {230, 290}, PageColour(0), "with its entries"},
      {2, {400, 20}, kTitle, "the right button left for the title"},
      {1, {316, 200}, Veiled(PageColour(0)), "the entry under the pointer is veiled"},
      {3, {500, 200}, Veiled(kLocked), "a locked entry under the pointer is veiled too"},
      {3, {420, 200}, kLocked, "over its own picture, 16 pixels inside the slot"},
      {3, {316, 200}, PageColour(0), "the entry the pointer left is plain"},
  });
  EXPECT_EQ(r.vars["G_replays"], 1) << r.err;
  EXPECT_EQ(r.vars["G_rmode"], 1) << "g_scene_mode during the replay";
  EXPECT_EQ(r.vars["G_rno"], 1) << "g_scene_no: the entry's row counted from 1";
  EXPECT_EQ(r.vars["G_replays2"], 0) << "a locked entry does not replay";
  EXPECT_EQ(r.vars["G_starts"], 2) << "after leaving, the title's start button began a new game";
  EXPECT_EQ(r.vars["g_scene_mode"], 0) << "the new game is not a replay";
  // The menu follows the replay: save and load grey while it runs, back when the new game starts.
  const size_t grey = r.err.find("menu: 40011 grey");
  ASSERT_NE(grey, std::string::npos) << r.err;
  EXPECT_NE(r.err.find("menu: 40012 grey"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("menu: 40011 enabled", grey), std::string::npos) << r.err;
}

// Rows enough for three pages of each screen.
std::string Rows(int count, const std::string& pattern) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    std::string row = pattern;
    row.replace(row.find('#'), 1, std::to_string(i));
    out += row + "\n";
  }
  return out;
}

TEST(ExtraScreens, PagingWrapsBothWaysOnEveryScreen) {
  TestGame g;
  GameSetup s;
  s.cgTable = Rows(19, "0,cg#.bmp");
  s.sceneTable = Rows(13, "s#.txt,G_never");
  s.bgmTable = Rows(45, "t#.ogg");
  Build(g, s);
  struct Case {
    const char* name;
    const int* button;
    Point previous, next;
    Point probe;
    Colour (*look)(int page);
  } cases[] = {
      // The gallery's page digit (units of the page number).
      {"gallery", kCgButton, {757, 29}, {757, 59}, {625, 89}, [](int p) { return DigitColour(p + 1); }},
      // The recollection's tab of the page, lit (pages 0, 1, 2 have tabs 14, 15, 16).
      {"recollection", kSceneButton, {556, 556}, {700, 556}, {120, 0}, nullptr},
      // The music room's first row, in the page's own pictures.
      {"music room", kMusicButton, {100, 554}, {247, 554}, {212, 96},
       [](int p) { return Colour{kRowOff.r, kRowOff.g, static_cast<uint8_t>(30 + 80 * p)}; }},
  };
  for (const Case& c : cases) {
    const int t = kTitleReady;
    std::string in = Line(t, "click", c.button[0], c.button[1]) + Line(t + 30, "click", c.previous.x, c.previous.y) +
                     Line(t + 60, "click", c.next.x, c.next.y) + Line(t + 90, "click", c.next.x, c.next.y);
    const std::vector<int> at = {t + 25, t + 55, t + 85, t + 115};
    Outcome r = Play(g, in, at, t + 116, false);
    ASSERT_EQ(r.shots.size(), at.size());
    const int pages[] = {0, 2, 0, 1};  // first, previous wraps to the last, next wraps to the first, next
    for (size_t i = 0; i < at.size(); ++i) {
      if (c.look) {
        const Colour got = r.shots[i].At(c.probe.x, c.probe.y);
        EXPECT_TRUE(Near(got, c.look(pages[i]))) << c.name << " shot " << i << ": " << Describe(got);
        continue;
      }
      for (int page = 0; page < 3; ++page) {
        const Colour got = r.shots[i].At(120, 164 + 56 * page);
        EXPECT_TRUE(Near(got, page == pages[i] ? kSceneSheet : kSceneBack))
            << c.name << " shot " << i << " tab " << page << ": " << Describe(got);
      }
    }
  }
}

TEST(ExtraScreens, TheRightButtonLeavesEveryScreenAndClicksDuringTheFadesAreIgnored) {
  TestGame g;
  GameSetup s;
  s.mainScript = "<Add G_starts,1>\n#\n";
  g.AddVariable("G_starts", 0, 0, 100);
  Build(g, s);
  struct Case {
    const char* name;
    const int* button;
    Point back;  // the back or exit button
    Colour shown;
  } cases[] = {
      {"gallery", kCgButton, {757, 89}, kCgBack},
      {"recollection", kSceneButton, {700, 36}, kSceneBack},
      {"music room", kMusicButton, {700, 36}, kMusicBack},
      {"profile", kProfileButton, {757, 89}, kProfileBack},
  };
  int starts = 0;  // G_starts lives on in system.dat from one run to the next
  for (const Case& c : cases) {
    const int t = kTitleReady;
    // During the fade in: the right button, the back button and Enter; none of them counts.
    std::string in = Line(t, "click", c.button[0], c.button[1]) + Line(t + 5, "rclick", 400, 20) +
                     Line(t + 8, "click", c.back.x, c.back.y) + std::to_string(t + 10) + " key enter\n" +
                     Line(t + 40, "rclick", 400, 20) +
                     // During the fade out.
                     Line(t + 45, "click", c.button[0], c.button[1]) +
                     // Back on the title: its start button answers.
                     Line(t + 80, "click", 400, 405);
    const std::vector<int> at = {t + 9, t + 35, t + 75};
    Outcome r = Play(g, in, at, t + 125, false);
    ASSERT_EQ(r.shots.size(), at.size());
    const Colour fading = r.shots[0].At(400, 20);
    EXPECT_FALSE(Near(fading, c.shown, 2) || Near(fading, kTitle, 2)) << c.name << ": mid-fade " << Describe(fading);
    EXPECT_TRUE(Near(r.shots[1].At(400, 20), c.shown)) << c.name << ": still shown after the clicks in its fade";
    EXPECT_TRUE(Near(r.shots[2].At(400, 20), kTitle)) << c.name << ": left for the title";
    EXPECT_TRUE(Near(r.shots[2].At(400, 405), kButtonNormal)) << c.name << ": the title's buttons";
    EXPECT_EQ(r.vars["G_starts"], ++starts) << c.name << ": the title answered once it was back";
  }
}

TEST(ExtraScreens, TheProfileShowsAPagePerCharacterAndFollowsThePointerOnlyOnItsMenu) {
  TestGame g;
  Build(g, GameSetup{});
  const int t = kTitleReady;
  const Point first{250, 200}, second{250, 290}, sixth{550, 290};
  std::string in = Line(t, "click", kProfileButton[0], kProfileButton[1]) + Line(t + 25, "move", first.x, first.y) +
                   Line(t + 30, "click", 60, 560) +                 // outside every button: nothing
                   Line(t + 35, "click", sixth.x, sixth.y) +        // b06.bmp
                   Line(t + 60, "move", second.x, second.y) +       // on the page: no highlight
                   Line(t + 65, "rclick", 10, 10) +                 // any click: back to the menu
                   Line(t + 95, "click", 757, 89);                  // exit
  const std::vector<int> at = {t + 28, t + 33, t + 58, t + 63, t + 90, t + 125};
  Outcome r = Play(g, in, at, t + 126, false);
  ASSERT_EQ(r.shots.size(), at.size());
  ExpectColours(r, {
      {0, first, kProfileLit, "the button under the pointer is lit"},
      {0, second, kProfileNormal, "the others are not"},
      {1, {400, 20}, kProfileBack, "a click outside the buttons does nothing"},
      {2, {400, 20}, ProfilePage(6), "the sixth button shows b06.bmp"},
      {3, {400, 20}, ProfilePage(6), "a move on the page changes nothing"},
      {4, sixth, kProfileLit, "back on the menu, the chosen button is lit until the pointer moves"},
      {4, second, kProfileNormal, "the move made on the page was not taken"},
      {5, {400, 20}, kTitle, "the exit button leaves for the title"},
  });
}

}  // namespace
