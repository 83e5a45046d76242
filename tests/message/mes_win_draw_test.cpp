// CMesWinDraw as a task of the frame loop: window buttons, hover, the page-wait icon, hit tests.
#include <gtest/gtest.h>

#include "app/task_list.h"
#include "message_window_fixture.h"

namespace {

using message_test::ColourAt;

// The fixture runs a CMesWinDraw as a real task. Each source area of syswin has its own colour, so
// one pixel read from the back buffer tells which area was drawn there. The screen is dark blue,
// which keeps it apart from an untouched back buffer.
struct Drawer : ::testing::Test {
  Drawer() {
    DirectDrawManager().SetPixelFormatCode(kFormat8888);
    back.CreateSurface(800, 600);
    screen.CreateSurface(800, 600);
    screen.FillRect(0, 0, 800, 600, 0, 0, 90);
    syswin.CreateSurface(800, 260);
    // Buttons: normal sources in red, hovered ones in green; the wait icon's two phases in
    // blue and white.
    syswin.FillRect(630, 0, 60, 60, 200, 0, 0);
    syswin.FillRect(570, 0, 60, 60, 0, 200, 0);
    syswin.FillRect(690, 0, 26, 26, 0, 0, 250);
    syswin.FillRect(690, 26, 26, 26, 250, 250, 250);
    syswin.Alpha().FillAll(255);
    drawer.backBuffer = &back;
    drawer.syswin = &syswin;
    drawer.screen = &screen;
    tasks.Insert(&drawer, CTaskList::kMessageWindow);
  }
  // The link goes while both objects are alive; without this, tasks, declared last, would be
  // destroyed first with the drawer still in it.
  ~Drawer() override { tasks.Unlink(&drawer); }
  CDirectDrawSurface back, screen, syswin;
  CMesWinDraw drawer;
  CTaskList tasks;
};

TEST_F(Drawer, ButtonsAreDrawnEachFrameAndFollowTheHover) {
  EXPECT_EQ(drawer.name, "CMesWinDraw::EventProc");
  tasks.RunFrame();
  EXPECT_EQ(ColourAt(&back, 720, 400), Rgb8{});  // not shown yet
  drawer.buttonsShown = true;
  tasks.RunFrame();
  EXPECT_EQ(ColourAt(&back, 720, 400), (Rgb8{200, 0, 0}));
  EXPECT_EQ(ColourAt(&back, 760, 460), (Rgb8{200, 0, 0}));
  // Button 1 ends at x 740 and button 2 starts at 746, so (720, 400) must turn green while (750,
  // 400) stays red.
  drawer.hoveredButton = 1;
  tasks.RunFrame();
  EXPECT_EQ(ColourAt(&back, 720, 400), (Rgb8{0, 200, 0}));
  EXPECT_EQ(ColourAt(&back, 750, 400), (Rgb8{200, 0, 0}));
  // Hidden windows draw nothing.
  back.FillRect(0, 0, 800, 600, 0, 0, 0);
  // The back buffer was blacked out just before, since buttons left from the last frame would look
  // like new drawing.
  drawer.enabled = 0;
  tasks.RunFrame();
  EXPECT_EQ(ColourAt(&back, 720, 400), Rgb8{});
}

TEST_F(Drawer, WaitIconAlternatesEveryTwentyDraws) {
  drawer.waitIconShown = true;
  for (int frame = 0; frame < 45; ++frame) {
    tasks.RunFrame();
    // Frames 0–19 expect blue, 20–39 white and 40–44 blue again, so 45 frames cross both changes.
    Rgb8 expect = (frame / 20) % 2 ? Rgb8{250, 250, 250} : Rgb8{0, 0, 250};
    ASSERT_EQ(ColourAt(&back, 760, 560), expect) << frame;
  }
}

TEST(WindowButtons, HitRectanglesAreInclusive) {
  // The pairs probe the edges: (740, 418) is the last pixel of button 1, and (741, 400) is already
  // in the gap.
  struct Case {
    int x, y, action;
  } cases[] = {{712, 390, 1}, {740, 418, 1}, {741, 400, 0}, {746, 390, 2}, {774, 448, 9},
               {756, 453, 10}, {760, 494, 7}, {760, 495, 0}, {0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(WindowButtonAt(c.x, c.y), c.action) << c.x << "," << c.y;
}

}  // namespace

namespace {

TEST(TypingPicture, FollowsTheTargetAndItsSize) {
  DirectDrawManager().SetPixelFormatCode(kFormat8888);
  CMesWinDraw drawer;
  CDirectDrawSurface text;
  text.CreateSurface(300, 100);
  drawer.SetTarget(&text);
  CDirectDrawSurface* first = drawer.TypingPicture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetWidth(), 300);
  drawer.SetTarget(&text);
  EXPECT_EQ(drawer.TypingPicture(), first);  // unchanged target: the same typing picture
  text.ReleaseSurface();
  text.CreateSurface(500, 120);
  // The target's address is unchanged and only its size differs, so comparing pointers alone would
  // keep the 300-pixel picture.
  drawer.SetTarget(&text);
  EXPECT_EQ(drawer.TypingPicture()->GetWidth(), 500);
  EXPECT_EQ(drawer.TypingPicture()->GetHeight(), 120);
  drawer.SetTarget(nullptr);
  // Without a target the call still returns an object, one that holds no pixels.
  EXPECT_FALSE(drawer.TypingPicture()->HasPixels());
}

}  // namespace
