// The game main scene in process, on a small game built by the test: auto page, the window
// buttons, SysLock, fast skip and the end of the story, observed through the scene's services.
#include <gtest/gtest.h>

#include <memory>

#include "game_main_fixture.h"

namespace {

using testsupport::Colour;
using testsupport::TestGame;

// Runs short scripts through a real scene, one frame batch at a time, and checks what the player
// and the save data would see. Pictures must be added before Start, which builds the game,
// replaces four of its services with recorders and starts main.txt. A test then alternates Send or
// ClickAt with Frames and reads the scene, the saved data or the back buffer. The scripts store a
// number in the variable page just before each page's text, so Page() tells how far the story has
// run.
class GameMainScene : public GameMainFixture {
 protected:
  void SetUp() override {
    GameMainFixture::SetUp();
    game.AddSolidPicture("red.bmp", 800, 600, Colour{255, 0, 0});
    game.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
    game.AddSolidPicture("syswin.bmp", 800, 100, Colour{0, 0, 0});
  }

  // Builds the game with main.txt and starts the scene on it.
  void Start(const std::string& script) {
    GameMainServices s = BuildGame(script);
    s.setFrameRate = [this](uint32_t fps) { frameRate = fps; };
    s.startTitle = [this](bool menu) { titleStarts.push_back(menu); };
    s.setAutoPageMark = [this](bool on) { autoMark = on; };
    s.openSave = [this] { ++saves; };
    scene.SetServices(std::move(s));
    // ASSERT_EQ needs a function returning void, and a failure leaves Start alone: the calling
    // test carries on.
    ASSERT_EQ(scene.StartGame("main.txt"), 1);
  }

  void ClickAt(int x, int y) {
    // The move and the release carry the same point, and no button-down is sent, so the tests rely
    // on the release alone to make a click.
    Send(WM_MOUSEMOVE, 0, At(x, y));
    Send(WM_LBUTTONUP, 0, At(x, y));
  }
  Rgb8 BackPixel(int x, int y) {
    // Four bytes a pixel: (400, 300) lies 300 pitches plus 1,600 bytes into the buffer. The pitch
    // comes from the surface because a row may be longer than its pixels.
    return UnpackColour(back.PixelFormatCode(), back.Lock() + y * back.GetPitch() + x * 4);
  }

  uint32_t frameRate = 30;
  std::vector<bool> titleStarts;
  bool autoMark = false;
  int saves = 0;
};

// Page 3 has no text or wait: its number is stored just before the "#", so Page() == 3 proves that
// the script ran to its end.
constexpr const char* kTwoPages =
    "<WinImage win.bmp>\n<WinFrame on>\n<WinSetDsp on>\n<Mov page,1>\nOne.<KW>\n<Mov page,2>\nTwo.<KW>\n"
    "<Mov page,3>\n#\n";

TEST_F(GameMainScene, AutoPageTurnsThePageAfterItsDelay) {
  Start(kTwoPages);
  // Auto page switched on at a page whose typing has ended long ago: the delay is
  // 500 + 500 × the auto speed with voice.
  data.systemData.autoSpeedVoice = 2;
  Frames(6);
  ASSERT_EQ(Page(), 1);
  Send(WM_KEYUP, VK_SPACE);
  Frames(2);
  EXPECT_EQ(data.systemData.autoPage, 1);
  EXPECT_TRUE(autoMark);
  // At speed 2 the delay is 500 + 500 × 2 = 1,500 ms. Thirty frames of about 33 ms stop short of
  // it, and sixty pass it.
  Frames(30);  // about a second: not yet
  EXPECT_EQ(Page(), 1);
  Frames(30);
  EXPECT_EQ(Page(), 2);
}

TEST_F(GameMainScene, AClickWhileTypingCompletesThePageAndTheNextOneTurnsIt) {
  Start("<WinImage win.bmp>\n<Mov page,1>\nA page long enough to take a while to type out.<KW>\n"
        "<Mov page,2>\nTwo.<KW>\n#\n");
  data.systemData.textSpeed = 10;  // 50 ms a character
  Frames(4);
  ASSERT_EQ(Page(), 1);
  // Waiting() is already true while the text is being typed: 47 characters at 50 ms need about 2.3
  // seconds, and four frames cover only a few of them. Typing().Complete() is what tells the two
  // stages apart.
  ASSERT_TRUE(scene.Waiting());
  EXPECT_FALSE(drawer.Typing().Complete());
  ClickAt(400, 300);
  Frames(2);
  EXPECT_TRUE(drawer.Typing().Complete());
  EXPECT_EQ(Page(), 1);
  ClickAt(400, 300);
  Frames(2);
  EXPECT_EQ(Page(), 2);
}

TEST_F(GameMainScene, TextSpeedZeroShowsThePageAtOnceAndWaits) {
  Start("<WinImage win.bmp>\n<Mov page,1>\nA page long enough to take a while to type out.<KW>\n<Mov page,2>\n#\n");
  Frames(3);
  EXPECT_EQ(Page(), 1);
  EXPECT_TRUE(scene.Waiting());
  EXPECT_TRUE(drawer.Typing().Complete());
  // About a second without input: a fully typed page must not turn by itself while auto page is
  // off.
  Frames(30);
  EXPECT_EQ(Page(), 1);
}

TEST_F(GameMainScene, BgSetMarksThePictureSeenByItsArchivePosition) {
  game.AddSolidPicture("blue.bmp", 800, 600, Colour{0, 0, 255});
  Start("<WinImage win.bmp>\n<BgSet blue.bmp>\n<ChrSet 1,red.bmp>\n<Mov page,1>\nOne.<KW>\n#\n");
  Frames(6);
  ASSERT_EQ(Page(), 1);
  for (const char* name : {"blue.bmp", "red.bmp"}) {
    const ArchiveMember* m = pictArc.Find(name);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(data.systemData.pictureSeen[m->position], 1) << name;
  }
  EXPECT_EQ(data.systemData.pictureSeen[pictArc.Find("win.bmp")->position], 0) << "window pictures are not CG";
}

TEST_F(GameMainScene, WeatherMaskTakesThePictureAsTheMaskAndOffClearsIt) {
  // The mask keeps the first byte (blue) of every pixel.
  game.AddPicture("mask.bmp", 800, 600, [](int x, int) { return Colour{0, 0, static_cast<uint8_t>(x < 400 ? 200 : 10)}; });
  Start("<WinImage win.bmp>\n<WeatherMask mask.bmp>\n<Mov page,1>\nOne.<KW>\n<WeatherMask OFF>\n<Mov page,2>\nTwo.<KW>\n#\n");
  Frames(6);
  ASSERT_EQ(Page(), 1);
  // Held by reference, so the checks after OFF read the plane as it is then, not a copy from page
  // 1.
  const AlphaPlane& mask = scene.Surface(7).Alpha();
  EXPECT_EQ(mask.RowTable(300)[100], 200);
  EXPECT_EQ(mask.RowTable(300)[700], 10);
  EXPECT_STREQ(data.saveImage.weatherMask, "mask.bmp");
  ClickAt(400, 300);
  Frames(3);
  ASSERT_EQ(Page(), 2);
  EXPECT_EQ(mask.RowTable(300)[100], 0);
  EXPECT_STREQ(data.saveImage.weatherMask, "");
}

TEST_F(GameMainScene, WithEffectsOffScrollAndCrossChangeTheSceneAtOnce) {
  // Red above row 600, blue below. Scrolled to y = 600, screen row 300 shows picture row 900, so a
  // blue pixel means the scroll reached its end position.
  game.AddPicture("tall.bmp", 800, 1200, [](int, int y) { return y < 600 ? Colour{255, 0, 0} : Colour{0, 0, 255}; });
  Start("<WinImage win.bmp>\n<BgSet tall.bmp>\n<UpDate Scroll,0,0,0,600,1000>\n<Mov page,1>\nOne.<KW>\n"
        "<BgSet red.bmp>\n<UpDate Cross,1000>\n<Mov page,2>\nTwo.<KW>\n#\n");
  data.systemData.effectSkip = 1;
  Frames(6);
  ASSERT_EQ(Page(), 1);
  EXPECT_EQ(data.saveImage.displayed.scrollX, 0);
  EXPECT_EQ(data.saveImage.displayed.scrollY, 600);
  EXPECT_EQ(BackPixel(400, 300), (Rgb8{0, 0, 255}));
  ClickAt(400, 300);
  Frames(4);  // a running 1,000 ms fade would hold the scene for 23 frames
  EXPECT_EQ(Page(), 2) << "no transition paused the scene";
  EXPECT_FALSE(cross->Running());
  EXPECT_EQ(scene.TransitionState(), 0);
  EXPECT_EQ(BackPixel(400, 300), (Rgb8{255, 0, 0}));
}

TEST_F(GameMainScene, WithEffectsOnCrossPausesTheSceneUntilItEnds) {
  Start("<WinImage win.bmp>\n<BgSet red.bmp>\n<UpDate Cross,1000>\n<Mov page,1>\nOne.<KW>\n#\n");
  Frames(3);
  EXPECT_TRUE(cross->Running());
  EXPECT_EQ(scene.TransitionState(), 1);
  // The Mov after the UpDate has not run yet, which shows that the script itself is held, not just
  // the drawing.
  EXPECT_EQ(Page(), 0);
  Frames(25);  // 765 ms
  EXPECT_FALSE(cross->Running());
  EXPECT_EQ(Page(), 1);
}

TEST_F(GameMainScene, TheSaveButtonDuringAutoPageOnlyStopsAutoPage) {
  Start(kTwoPages);
  Frames(6);
  ASSERT_TRUE(drawer.buttonsShown);
  // Set directly rather than by a key, so the click below is the only input that can clear it.
  // That first click is used up by stopping auto page; the second one reaches the button.
  data.systemData.autoPage = 1;
  ClickAt(720, 400);  // the save button
  Frames(2);
  EXPECT_EQ(data.systemData.autoPage, 0);
  EXPECT_EQ(saves, 0);
  ClickAt(720, 400);
  Frames(2);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Page(), 1) << "a button click does not advance the text";
}

TEST_F(GameMainScene, SystemIconStoresItsFlagAsTheOtherSwitchesDo) {
  // "on" in any letter case and nothing after it switches it on; the flag goes with the save image.
  Start("<WinImage win.bmp>\n<SystemIcon on>\n<Mov page,1>\nOne.<KW>\n<SystemIcon only>\n<Mov page,2>\nTwo.<KW>\n"
        "<SystemIcon ON>\n<Mov page,3>\nThree.<KW>\n<SystemIcon off>\n<Mov page,4>\nFour.<KW>\n#\n");
  // Page n expects entry n - 1. The values alternate, so a command that was ignored would leave
  // the previous page's value and fail. "only" on page 2 catches a comparison of just the first
  // two letters.
  const int32_t expected[] = {1, 0, 1, 0};
  for (int page = 1; page <= 4; ++page) {
    if (page > 1) ClickAt(400, 300);
    Frames(4);
    ASSERT_EQ(Page(), page);
    EXPECT_EQ(data.saveImage.systemIcon, expected[page - 1]) << "page " << page;
  }
}

TEST_F(GameMainScene, SysLockDropsActionsAndClicks) {
  Start("<WinImage win.bmp>\n<SysLock on>\n<Mov page,1>\nOne.<KW>\n<Mov page,2>\n#\n");
  Frames(6);
  Send(WM_KEYUP, VK_CONTROL);
  Frames(2);
  EXPECT_FALSE(scene.Skipping());
  ClickAt(400, 300);
  Frames(3);
  EXPECT_EQ(Page(), 1);
}

TEST_F(GameMainScene, FastSkipDrawsOnlyThePulsingTextAndItsEndRedrawsTheScene) {
  // Pages without end: skip (which also skips unread pages here) never reaches a last one.
  Start("<WinImage win.bmp>\n<BgSet red.bmp>\n<UpDate Normal>\n[top]\n<Inc page>\nOne.<KW>\n<Jump top>\n");
  data.systemData.skipUnread = 1;
  Frames(8);
  ASSERT_EQ(BackPixel(10, 300), (Rgb8{255, 0, 0}));
  scene.RequestAction(8);
  Frames(1);
  EXPECT_TRUE(scene.FastSkip());
  EXPECT_EQ(frameRate, 0u);
  EXPECT_EQ(BackPixel(10, 300), (Rgb8{255, 255, 255}));
  Frames(3);
  EXPECT_EQ(BackPixel(10, 300), (Rgb8{255, 255, 255})) << "nothing else is drawn in fast skip";
  // The frame rate is back as soon as the call returns, before another frame runs; the picture
  // needs the frames after it.
  EXPECT_EQ(scene.StopSkipAndAuto(), 0);
  EXPECT_EQ(frameRate, 30u);
  Frames(2);
  EXPECT_EQ(BackPixel(10, 300), (Rgb8{255, 0, 0}));
}

TEST_F(GameMainScene, TheEndOfTheStoryStopsTheSceneAndStartsTheTitle) {
  Start(kTwoPages);
  Frames(6);
  ClickAt(400, 300);
  Frames(3);
  ClickAt(400, 300);
  Frames(3);
  EXPECT_EQ(Page(), 3);
  EXPECT_FALSE(scene.Running());
  // The recorder keeps one entry a call, so a title started twice would fail here too.
  ASSERT_EQ(titleStarts.size(), 1u);
  EXPECT_FALSE(titleStarts[0]);
  EXPECT_FALSE(tasks.Contains(&drawer));
}

}  // namespace
