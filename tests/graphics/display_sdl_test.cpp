// The SDL presenter on an off-screen SDL window: each format's texture shows the right
// colours, only the dirty rectangle is uploaded, and the last frame can be drawn again.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "graphics/pixel_format.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace {

class SdlDisplayTest : public testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // SDL's video drivers keep allocations of libraries they load and unload: not ours.
    GTEST_SKIP() << "SDL video drivers leak under the leak checker";
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    platform::PlatformOptions options;
    if (!platform::Init(options)) GTEST_SKIP() << "no SDL video driver";
    platform::WindowDesc desc;
    desc.title = "display test";
    desc.width = 800;
    desc.height = 600;
    desc.proc = [](platform::Window*, uint32_t, WParam, LParam) -> LParam { return 0; };
    m_window = platform::CreateWindow(desc);
    if (!m_window || m_window->IsHeadless()) GTEST_SKIP() << "no SDL window";
    m_window->SetClientSize(800, 600);
    platform::setDisplay(platform::makeSdlDisplay());
  }
  void TearDown() override {
    platform::setDisplay(platform::makeHeadlessDisplay());
    if (m_window) platform::DestroyWindow(m_window);
    platform::Shutdown();
  }
  platform::Window* m_window = nullptr;
};

std::array<int, 3> At(const std::vector<uint8_t>& rgb, int w, int x, int y) {
  const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
  return {p[0], p[1], p[2]};
}

TEST_F(SdlDisplayTest, EachFormatShowsItsColoursAndOnlyTheDirtyRectangleIsUploaded) {
  platform::Display& d = platform::display();
  ASSERT_FALSE(d.IsHeadless());
  for (int format : {555, 565, 888, 8888, 0}) {
    SCOPED_TRACE(format);
    int bpp = BytesPerPixel(format);
    int pitch = (800 * bpp + 15) & ~15;
    std::vector<uint8_t> frame(static_cast<size_t>(pitch) * 600, 0);
    auto put = [&](int x0, int y0, int x1, int y1, uint32_t r, uint32_t g, uint32_t b) {
      uint32_t px = PackColour(format, r, g, b);
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          for (int i = 0; i < bpp; ++i) frame[static_cast<size_t>(y) * pitch + x * bpp + i] = static_cast<uint8_t>(px >> (8 * i));
    };
    // SDL widens a full 5-bit field to 255 (bit replication); 8-bit channels pass as they are.
    const int full = bpp == 2 ? 255 : 248;
    put(100, 100, 200, 200, 248, 0, 0);
    platform::FrameView view{frame.data(), pitch, 800, 600, format};
    ASSERT_EQ(0, d.Present(view, Rect{0, 0, 800, 600}));
    std::vector<uint8_t> rgb;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(d.Capture(rgb, w, h));
    ASSERT_EQ(800, w);
    ASSERT_EQ(600, h);
    EXPECT_EQ((std::array<int, 3>{full, 0, 0}), At(rgb, w, 150, 150));
    EXPECT_EQ((std::array<int, 3>{0, 0, 0}), At(rgb, w, 50, 50));
    // Both squares change in memory, but only the second lies in the dirty rectangle.
    put(100, 100, 200, 200, 0, 248, 0);
    put(300, 300, 310, 310, 0, 0, 248);
    ASSERT_EQ(0, d.Present(view, Rect{300, 300, 310, 310}));
    ASSERT_TRUE(d.Capture(rgb, w, h));
    EXPECT_EQ((std::array<int, 3>{full, 0, 0}), At(rgb, w, 150, 150));
    EXPECT_EQ((std::array<int, 3>{0, 0, full}), At(rgb, w, 305, 305));
  }
}

TEST_F(SdlDisplayTest, NothingDirtyDrawsNothingUnlessARedrawWasAsked) {
  platform::Display& d = platform::display();
  std::vector<uint8_t> frame(800 * 4 * 600, 0x40);
  platform::FrameView view{frame.data(), 800 * 4, 800, 600, 8888};
  ASSERT_EQ(0, d.Present(view, Rect{0, 0, 800, 600}));
  uint64_t n = d.PresentCount();
  EXPECT_EQ(0, d.Present(view, Rect{}));
  EXPECT_EQ(n, d.PresentCount());
  platform::requestDisplayRedraw();
  EXPECT_EQ(0, d.Present(view, Rect{}));
  EXPECT_EQ(n + 1, d.PresentCount());
  EXPECT_EQ(0, d.Present(view, Rect{}));
  EXPECT_EQ(n + 1, d.PresentCount());
}

}  // namespace
