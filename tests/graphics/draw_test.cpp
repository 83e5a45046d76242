// CDraw headless: initialisation per desktop format and in DIB mode, presenting the dirty
// rectangle, pacing on the virtual clock, and screenshots with the expected pixels per format.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "graphics/direct_draw_manager.h"
#include "graphics/draw.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/png_writer.h"
#include "platform/text_codec.h"
#include "app/error_log.h"

namespace {

class DrawTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    platform::setClock(platform::makeVirtualClock(0));
    platform::setDisplay(platform::makeHeadlessDisplay());
    DirectDrawManager().SetDesktopFormat(DesktopFormatOf(GetParam() == 0 ? 8888 : GetParam()));
    m_path = std::filesystem::temp_directory_path() / ("tsumugi-shot-" + std::to_string(::getpid()) + ".png");
  }
  void TearDown() override {
    std::filesystem::remove(m_path);
    DirectDrawManager().SetDesktopFormat(DesktopFormatOf(8888));
    platform::setClock(platform::makeRealClock());
  }
  std::filesystem::path m_path;
};

TEST_P(DrawTest, ScreenshotOfAKnownBackBuffer) {
  const int format = GetParam();
  CDraw draw;
  EXPECT_EQ(1, draw.Init(nullptr, 800, 600, 0, kSystemMemory, format == 0 ? 1 : 0));
  CDirectDrawSurface& back = draw.BackBuffer();
  ASSERT_TRUE(back.HasPixels());
  EXPECT_EQ(format, back.PixelFormatCode());
  EXPECT_EQ(format, draw.PrimarySurface().PixelFormatCode());
  EXPECT_TRUE(draw.BackBuffer().IsBackBuffer());
  EXPECT_TRUE(draw.BackupDib().IsCreated());
  EXPECT_EQ(30u, draw.Timer().fps);
  if (format == 0) {
    // DIB mode: the manager and the primary surface report their failures; the back buffer is a DIB.
    EXPECT_EQ(platform::sjis("PrimarySurfaceの作成に失敗"), errorLog().LastMessage());
    EXPECT_FALSE(DirectDrawManager().HasDevice());
  }

  back.FillRect(0, 0, 800, 600, 0, 0, 0);
  back.FillRect(10, 20, 30, 40, 0xFF, 0x84, 0x0C);  // widened: 555 F8 80 08, 565 F8 84 08
  back.FillRect(799, 599, 1, 1, 0x12, 0x34, 0x56);
  draw.SetFrameSource([] { return uint64_t{7}; });
  draw.AddScreenshot(8, m_path.string() + ".later");
  draw.AddScreenshot(7, m_path.string());
  uint64_t before = platform::display().PresentCount();
  draw.Flip();
  EXPECT_EQ(before + 1, platform::display().PresentCount());
  EXPECT_FALSE(back.IsDirty());
  EXPECT_EQ(33u, timeGetTime());  // the first frame slept out its 33 ms
  EXPECT_FALSE(std::filesystem::exists(m_path.string() + ".later"));

  int32_t w = 0, h = 0;
  std::vector<uint8_t> rgb;
  ASSERT_TRUE(platform::readPngRgb(m_path, w, h, rgb));
  ASSERT_EQ(800, w);
  ASSERT_EQ(600, h);
  auto at = [&](int x, int y) {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  std::array<int, 3> orange, corner;
  switch (format) {
    case 555: orange = {0xF8, 0x80, 0x08}; corner = {0x10, 0x30, 0x50}; break;
    case 565: orange = {0xF8, 0x84, 0x08}; corner = {0x10, 0x34, 0x50}; break;
    default: orange = {0xFF, 0x84, 0x0C}; corner = {0x12, 0x34, 0x56}; break;
  }
  EXPECT_EQ(orange, at(10, 20));
  EXPECT_EQ(orange, at(39, 59));
  EXPECT_EQ((std::array<int, 3>{0, 0, 0}), at(40, 59));
  EXPECT_EQ(corner, at(799, 599));
}

TEST_P(DrawTest, CleanBackBufferPresentsNothingButStillPaces) {
  CDraw draw;
  draw.Init(nullptr, 800, 600, 0, kSystemMemory, GetParam() == 0 ? 1 : 0);
  draw.Flip();
  uint64_t before = platform::display().PresentCount();
  uint32_t t = timeGetTime();
  draw.Flip();
  // DIB mode presents the whole picture every time; otherwise nothing is dirty.
  EXPECT_EQ(before + (GetParam() == 0 ? 1 : 0), platform::display().PresentCount());
  EXPECT_EQ(t + 33, timeGetTime());
  draw.SetPresentSuppressed(1);
  draw.BackBuffer().AddDirtyRect(0, 0, 5, 5);
  draw.Flip();
  EXPECT_TRUE(draw.BackBuffer().IsDirty());
}

// A display that shows pictures (not headless) and counts them.
class CountingDisplay final : public platform::Display {
 public:
  int Present(const platform::FrameView&, const Rect& dirty) override {
    if (dirty.width() > 0 && dirty.height() > 0) ++presents;
    return 0;
  }
  void DrawLastFrame() override {}
  bool TakeDeviceReset() override { return false; }
  bool IsHeadless() const override { return false; }
  bool Capture(std::vector<uint8_t>&, int32_t&, int32_t&) override { return false; }
  uint64_t PresentCount() const override { return presents; }
  uint64_t presents = 0;
};

// A picture that changes every millisecond.
class EveryMillisecond final : public CInBetween {
 public:
  explicit EveryMillisecond(CDirectDrawSurface& back) : m_back(back) {}
  bool NextChange(uint32_t& at) override {
    at = m_drawn + 1;
    return true;
  }
  void DrawNow() override {
    m_drawn = timeGetTime();
    m_back.AddDirtyRect(0, 0, 800, 600);
    ++draws;
  }
  bool AtStart() const override { return draws == 0; }
  int draws = 0;

 private:
  CDirectDrawSurface& m_back;
  uint32_t m_drawn = timeGetTime();
};

// Pictures between frames, on a real clock with a display that shows them: the frame's own,
// then the changed picture at once (a run at its start), then a refresh period apart until the
// next frame. A frame whose successor begins at once shows nothing and leaves its picture to it.
TEST(DrawBetweenFrames, AFrameWaitShowsTheRunningPictureAtTheRefresh) {
  platform::setClock(platform::makeRealClock());
  auto owned = std::make_unique<CountingDisplay>();
  CountingDisplay* shown = owned.get();
  platform::setDisplay(std::move(owned));
  {
    CDraw draw;
    draw.Init(nullptr, 800, 600, 0, kSystemMemory, 0);
    EveryMillisecond moving(draw.BackBuffer());
    draw.SetInBetween(&moving);
    draw.BackBuffer().AddDirtyRect(0, 0, 800, 600);
    draw.Flip();
    // 33 ms: at about 1 and 17 ms (a loaded machine may fit fewer in).
    EXPECT_GE(moving.draws, 1);
    EXPECT_LE(moving.draws, 3);
    EXPECT_EQ(static_cast<uint64_t>(1 + moving.draws), shown->presents);
    draw.DropInBetween(&moving);
    EXPECT_EQ(nullptr, draw.InBetweenSource());

    const uint64_t before = shown->presents;
    draw.AskNextFrameAtOnce();
    draw.BackBuffer().AddDirtyRect(0, 0, 8, 8);
    draw.Flip();
    EXPECT_EQ(before, shown->presents);
    EXPECT_TRUE(draw.BackBuffer().IsDirty());  // kept for the next present
    draw.Flip();
    EXPECT_EQ(before + 1, shown->presents);
  }
  platform::setDisplay(nullptr);
}

// DIB mode rebuilds nothing: the recovery paths are checked in the display formats.
class DrawRecovery : public DrawTest {};

TEST_P(DrawRecovery, FocusLossSavesTheBackBufferAndADisplayChangeRestoresIt) {
  CDraw draw;
  draw.Init(nullptr, 800, 600, 0, kSystemMemory, 0);
  draw.BackBuffer().FillRect(0, 0, 800, 600, 10, 200, 30);
  draw.WndProc(nullptr, WM_ACTIVATEAPP, 0, 0);
  EXPECT_EQ(200, draw.BackupDib().DibRow(5)[5 * 3 + 1] & 0xF8);
  draw.BackBuffer().FillRect(0, 0, 800, 600, 0, 0, 0);
  draw.WndProc(nullptr, 0x007E /* WM_DISPLAYCHANGE */, 0, 0);
  ASSERT_TRUE(draw.BackBuffer().HasPixels());
  EXPECT_EQ((Rect{0, 0, 800, 600}), draw.BackBuffer().GetDirtyRect());
  CDIB check;
  check.CreateDib(800, 600);
  check.CopyFromSurface(draw.BackBuffer());
  EXPECT_EQ(200, check.DibRow(5)[5 * 3 + 1] & 0xF8);
}

INSTANTIATE_TEST_SUITE_P(Formats, DrawTest, testing::Values(555, 565, 888, 8888, 0));
INSTANTIATE_TEST_SUITE_P(Formats, DrawRecovery, testing::Values(555, 565, 888, 8888));

TEST(DisplayMode, MenuStripInFullScreen) {
  CDisplayMode mode;
  mode.Set(nullptr, 800, 600, 0);
  g_menuHidden = 0;
  mode.UpdateMenuBar(0);  // a window: nothing
  EXPECT_EQ(0, mode.MenuOffset());
  mode.Set(nullptr, 800, 600, 1);
  mode.UpdateMenuBar(300);  // the first move in the picture hides the shown strip
  EXPECT_EQ(1, g_menuHidden);
  mode.UpdateMenuBar(2);  // touching the top rows shows it
  EXPECT_EQ(0, g_menuHidden);
  EXPECT_EQ(CDisplayMode::kDefaultMenuHeight, mode.MenuOffset());
  EXPECT_TRUE(platform::fullScreenMenuShown());
  mode.UpdateMenuBar(5);  // moves over the strip itself keep it
  EXPECT_EQ(0, g_menuHidden);
  mode.UpdateMenuBar(100);  // the next move below it hides it
  EXPECT_EQ(1, g_menuHidden);
  EXPECT_EQ(0, mode.MenuOffset());
  EXPECT_FALSE(platform::fullScreenMenuShown());
}

}  // namespace
