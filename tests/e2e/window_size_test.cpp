// The player's window under Xvfb: sizes from the menu, resizing by the frame with smooth or
// pixel-sharp scaling, clicks landing where the picture is seen, the size and place remembered,
// and a larger first window on a large desktop.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/x_session.h"
#include "support/run_process.h"
#include "support/test_game.h"

namespace {

using testsupport::BuiltProgram;
using testsupport::Colour;
using testsupport::Near;
using testsupport::Picture;
using testsupport::TestGame;

const Colour kBackground{60, 90, 150};
const Colour kBlack{0, 0, 0};
constexpr int kStrip = 20;

class WindowSize : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
      if (!xsession::HaveCommand(tool)) GTEST_SKIP() << tool << " is not installed";
    std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
    m_env = {"ASAN_OPTIONS=" + (asan.empty() ? asan : asan + ":") + "detect_leaks=0", "SDL_AUDIODRIVER=dummy"};
    m_game.AddSolidPicture("bg.bmp", 800, 600, kBackground);
    m_game.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
    m_game.AddVariable("page");
    m_game.AddScript("main.txt",
                     "<WinImage win.bmp>\n<WinPos 0,0>\n<BgSet bg.bmp>\n<UpDate Normal>\n"
                     "One.<KW>\n<Mov page,1>\nTwo.<KW>\n<Mov page,2>\nThree.<KW>\n<Mov page,3>\nFour.<KW>\n#\n");
    ASSERT_EQ(m_game.Build(), "");
  }

  // A screen of that size and the engine on it; its window once it shows the background.
  unsigned long Start(int width, int height, const std::string& input, const std::string& ini = "", int dpi = 0) {
    m_engine.reset();
    m_x = std::make_unique<xsession::Session>(width, height, false, dpi);
    if (!m_x->Ok()) return 0;
    std::filesystem::create_directories(m_game.Folder() + "/sys");
    if (!ini.empty()) std::ofstream(m_game.Folder() + "/sys/tsumugi.ini") << ini;
    std::ofstream(m_game.File("input.txt")) << input;
    std::vector<std::string> argv = {BuiltProgram("src/tsumugi"), "--start", "main.txt", "--input",
                                     m_game.File("input.txt"), "--dump-vars", m_game.File("vars.txt"),
                                     m_game.Folder()};
    std::vector<std::string> env = m_x->Env();
    env.insert(env.end(), m_env.begin(), m_env.end());
    m_errPath = m_game.File("stderr.txt");
    m_engine = std::make_unique<xsession::Child>(argv, env, m_errPath);
    unsigned long window = m_x->WindowOf(m_engine->Pid(), xsession::kStartSeconds);
    if (!window) return 0;
    bool shown = m_x->WaitFor([](const Picture& p) { return Near(p.At(400, 300), kBackground, 4); },
                              xsession::kStartSeconds, window);
    return shown ? window : 0;
  }
  bool SizeBecomes(unsigned long w, int width, int height) {
    return m_x->WaitFor(
        [&](const Picture&) {
          auto g = m_x->GeometryOf(w);
          return g.width == width && g.height == height;
        },
        15);
  }
  std::string Err() const {
    std::ifstream in(m_errPath);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Settings() const {
    std::ifstream in(m_game.Folder() + "/sys/tsumugi.ini");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::vector<std::string> m_env;
  std::string m_errPath;
  TestGame m_game;
  std::unique_ptr<xsession::Session> m_x;
  std::unique_ptr<xsession::Child> m_engine;  // ended before the screen it runs on
};

TEST_F(WindowSize, TheMenusSizesScaleThePictureClicksLandOnItAndTheSizeIsRemembered) {
  // 1.5× from the player menu; the run ends itself after the clicks below.
  unsigned long w = Start(1600, 1200, "30 command 40212\n600 answer ok\n600 close\n");
  ASSERT_NE(w, 0u) << Err();
  ASSERT_TRUE(SizeBecomes(w, 1200, 900 + kStrip)) << Err();
  EXPECT_TRUE(m_x->WaitFor([](const Picture& p) { return Near(p.At(1190, kStrip + 890), kBackground, 4); }, 10, w))
      << Err();
  // A click in the scaled picture (the picture point 400, 300) goes on one page.
  m_x->Run("xdotool mousemove --window " + std::to_string(w) + " 600 " + std::to_string(kStrip + 450) + " click 1");
  EXPECT_EQ(m_engine->Wait(60), 0) << Err();
  EXPECT_EQ(testsupport::ReadVariables(m_game.File("vars.txt"))["page"], 1) << Err();
  const std::string settings = Settings();
  EXPECT_NE(settings.find("WindowWidth=1200"), std::string::npos) << settings;
  EXPECT_NE(settings.find("WindowHeight=920"), std::string::npos) << settings;

  // The next run opens at that size, at a place of the last run moved on.
  std::string moved = settings;
  moved.replace(moved.find("WindowX="), moved.find('\r', moved.find("WindowX=")) - moved.find("WindowX="), "WindowX=150");
  moved.replace(moved.find("WindowY="), moved.find('\r', moved.find("WindowY=")) - moved.find("WindowY="), "WindowY=120");
  unsigned long again = Start(1600, 1200, "60 answer ok\n60 close\n", moved);
  ASSERT_NE(again, 0u) << Err();
  EXPECT_TRUE(SizeBecomes(again, 1200, 900 + kStrip)) << Err();
  const auto g = m_x->GeometryOf(again);
  EXPECT_EQ(g.x, 150) << Err();
  EXPECT_EQ(g.y, 120) << Err();
}

TEST_F(WindowSize, ResizedByTheFrameThePictureScalesSmoothlyOrByWholePixels) {
  struct Case {
    const char* ini;
    bool sharp;
  } cases[] = {{"", false}, {"SmoothScaling=0\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sharp ? "pixel-sharp" : "smooth");
    unsigned long w = Start(1600, 1200, "", c.ini);
    ASSERT_NE(w, 0u) << Err();
    // 1400 × 1070: the picture fits 1.75 times; sharp scaling takes it twice no more than once
    // whole, so 800 × 600 in the middle between bars.
    m_x->Run("xdotool windowmove --sync " + std::to_string(w) + " 0 0");
    m_x->Run("xdotool windowsize --sync " + std::to_string(w) + " 1400 " + std::to_string(1050 + kStrip));
    auto scaled = [&](const Picture& p) {
      if (p.width != 1400) return false;
      if (c.sharp) {
        return Near(p.At(700, kStrip + 525), kBackground, 4) && Near(p.At(250, kStrip + 525), kBlack, 2) &&
               Near(p.At(1150, kStrip + 525), kBlack, 2) && Near(p.At(350, kStrip + 525), kBackground, 4);
      }
      return Near(p.At(10, kStrip + 1040), kBackground, 4) && Near(p.At(1390, kStrip + 1040), kBackground, 4);
    };
    EXPECT_TRUE(m_x->WaitFor(scaled, 15, w)) << Err();
    m_engine.reset();
  }
}

TEST_F(WindowSize, ALargeDesktopOpensALargerFirstWindow) {
  // 3840 × 2160: the first window at twice the picture's size.
  unsigned long w = Start(3840, 2160, "");
  ASSERT_NE(w, 0u) << Err();
  EXPECT_TRUE(SizeBecomes(w, 1600, 1200 + kStrip)) << Err();
  m_engine.reset();
  // A dense screen that is not large: 2560 × 1600 at 192 dots an inch (which SDL reads from the
  // core protocol's screen size when it does not use XRandR).
  std::filesystem::remove(m_game.Folder() + "/sys/tsumugi.ini");
  m_env.push_back("SDL_VIDEO_X11_XRANDR=0");
  unsigned long dense = Start(2560, 1600, "", "", 192);
  ASSERT_NE(dense, 0u) << Err();
  EXPECT_TRUE(SizeBecomes(dense, 1600, 1200 + kStrip)) << Err();
  m_engine.reset();
  // An ordinary one: 1600 × 1200 at 96.
  std::filesystem::remove(m_game.Folder() + "/sys/tsumugi.ini");
  unsigned long plain = Start(1600, 1200, "", "", 96);
  ASSERT_NE(plain, 0u) << Err();
  EXPECT_TRUE(SizeBecomes(plain, 800, 600 + kStrip)) << Err();
  m_engine.reset();
  // A remembered size wins over it.
  unsigned long remembered = Start(3840, 2160, "", "WindowWidth=1000\nWindowHeight=770\n");
  ASSERT_NE(remembered, 0u) << Err();
  EXPECT_TRUE(SizeBecomes(remembered, 1000, 770)) << Err();
}

}  // namespace
