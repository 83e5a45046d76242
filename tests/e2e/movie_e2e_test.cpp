// Movies end to end: a three-second movie (red with a 440 Hz tone, green in silence, blue with
// 880 Hz) played by MoviePlay in headless runs, checked by screenshots of what the window shows,
// the mixed sound and the dumped variables.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/text_codec.h"
#include "sound_fixtures.h"
#include "support/test_game.h"
#include "support/test_movie.h"

using testsupport::Colour;
using testsupport::Near;
using testsupport::Picture;
using testsupport::TestGame;

namespace {

constexpr Colour kBackground{90, 90, 90};
const std::string kPageClicks = "30 click 400 300\n";
const auto kSeconds = testsupport::ThreeSeconds();

// The script shows a page, which the click of kPageClicks ends at frame 30; the movie starts at
// once after it (at 30 frames per second, frame 50 is in the movie's first second, 80 in its
// second, 110 in its third); `done` is set once the script goes on after it, and a waiting fade then holds it
// without drawing the scene again.
class MovieGame : public testing::Test {
 protected:
  void SetUp() override {
    m_game.AddSolidPicture("bg.bmp", 800, 600, kBackground);
    m_game.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
    m_game.AddVariable("done", 0, 0, 1);
    BuildWithMovie("Opening.MPG");  // found without regard to letter case
    std::filesystem::create_directories(m_game.Folder() + "/Movie");
    ASSERT_TRUE(testsupport::WriteTestMovie(m_game.Folder() + "/Movie/opening.mpg", kSeconds));
  }

  void BuildWithMovie(const std::string& name) {
    m_game.AddScript("main.txt", "<WinImage win.bmp>\n<BgSet bg.bmp>\n<UpDate>\nまず一頁。<KW>\n<MoviePlay " + name +
                                     ">\n<Mov done,1>\n<SndStop bgm01,FADES,60000>\n<KW>\n#\n");
    ASSERT_EQ(m_game.Build(), "");
  }

  struct Run {
    std::map<int, Picture> shots;
    std::map<std::string, int> vars;
    std::vector<int16_t> sound;
    std::string err;
  };

  Run Play(int frames, const std::vector<int>& shotFrames, const std::string& input = "",
           std::vector<std::string> extra = {}) {
    Run run;
    std::vector<std::string> args{"--start", "main.txt", "--frames", std::to_string(frames), "--dump-vars",
                                  m_game.File("vars.txt"), "--audio-out", m_game.File("out.wav")};
    for (int f : shotFrames) args.insert(args.end(), {"--screenshot", std::to_string(f) + ":" + Shot(f)});
    std::ofstream(m_game.File("input.txt")) << kPageClicks << input;
    args.insert(args.end(), {"--input", m_game.File("input.txt")});
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = m_game.Run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    run.err = r.err;
    for (int f : shotFrames) EXPECT_TRUE(testsupport::ReadPng(Shot(f), run.shots[f])) << f;
    run.vars = testsupport::ReadVariables(m_game.File("vars.txt"));
    fixtures::readWav16(m_game.File("out.wav"), run.sound, nullptr, nullptr);
    return run;
  }

  std::string Shot(int frame) const { return m_game.File("shot" + std::to_string(frame) + ".png"); }

  TestGame m_game;
};

::testing::AssertionResult Shows(const Picture& p, Colour want) {
  for (auto [x, y] : {std::pair{10, 10}, {400, 300}, {790, 200}}) {
    const Colour got = p.At(x, y);
    if (!Near(got, want, 14)) {
      return ::testing::AssertionFailure() << "(" << x << "," << y << ") is " << int(got.r) << "," << int(got.g) << ","
                                           << int(got.b) << " not " << int(want.r) << "," << int(want.g) << ","
                                           << int(want.b);
    }
  }
  return ::testing::AssertionSuccess();
}

double Rms(const std::vector<int16_t>& s, size_t fromMs, size_t toMs) {
  const size_t a = std::min(s.size(), fromMs * 441 / 10 * 2), b = std::min(s.size(), toMs * 441 / 10 * 2);
  return b > a ? fixtures::rms(s.data() + a, b - a) : 0;
}

// The first millisecond of the capture that is not silent.
size_t SoundStartMs(const std::vector<int16_t>& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (std::abs(s[i]) > 200) return i / 2 * 10 / 441;
  }
  return s.size();
}

TEST_F(MovieGame, FramesShowAtTheirTimesWithTheSoundAndTheLastOneStays) {
  for (const char* format : {"8888", "565", "555", "888"}) {
    SCOPED_TRACE(format);
    const Run run = Play(160, {50, 80, 110, 155}, "", {"--pixel-format", format});
    EXPECT_TRUE(Shows(run.shots.at(50), kSeconds[0].colour));
    EXPECT_TRUE(Shows(run.shots.at(80), kSeconds[1].colour));
    EXPECT_TRUE(Shows(run.shots.at(110), kSeconds[2].colour));
    // After the end the script goes on over the movie's last frame.
    EXPECT_TRUE(Shows(run.shots.at(155), kSeconds[2].colour));
    EXPECT_EQ(run.vars.at("done"), 1);
    // The movie's sound in the mix: a tone, a silent second, a tone, then nothing.
    const size_t start = SoundStartMs(run.sound);
    ASSERT_LT(start, 1400u);
    EXPECT_GT(Rms(run.sound, start + 100, start + 900), 3000);
    EXPECT_LT(Rms(run.sound, start + 1100, start + 1900), 200);
    EXPECT_GT(Rms(run.sound, start + 2100, start + 2900), 3000);
    EXPECT_LT(Rms(run.sound, start + 3100, start + 4000), 200);
  }
}

// The movie's last picture stays only while nothing draws (above, a waiting fade): a page after
// the movie draws the scene over it in the next frame.
TEST_F(MovieGame, APageAfterTheMovieDrawsTheSceneOverItsLastPicture) {
  m_game.AddScript("main.txt", "<WinImage win.bmp>\n<BgSet bg.bmp>\n<UpDate>\nまず一頁。<KW>\n<MoviePlay Opening.MPG>\n"
                               "<Mov done,1>\nあとの頁。<KW>\n#\n");
  ASSERT_EQ(m_game.Build(), "");
  const Run run = Play(160, {110, 155});
  EXPECT_TRUE(Shows(run.shots.at(110), kSeconds[2].colour));
  EXPECT_EQ(run.vars.at("done"), 1);
  EXPECT_TRUE(Shows(run.shots.at(155), kBackground));
}

TEST_F(MovieGame, TheScriptWaitsForTheMovie) {
  const Run run = Play(90, {});
  EXPECT_EQ(run.vars.at("done"), 0);
}

TEST_F(MovieGame, EnterEndsItAndLeavesItsFrame) {
  // Enter and a click both end it once it runs; a click on the game scene does nothing then.
  for (const char* input : {"80 key enter\n", "80 click 400 300\n"}) {
    SCOPED_TRACE(input);
    const Run run = Play(105, {85, 100}, input);
    EXPECT_EQ(run.vars.at("done"), 1);
    EXPECT_TRUE(Shows(run.shots.at(85), kSeconds[1].colour));
    // The second frame of green stays though the movie would be blue by now.
    EXPECT_TRUE(Shows(run.shots.at(100), kSeconds[1].colour));
    const size_t start = SoundStartMs(run.sound);
    EXPECT_LT(Rms(run.sound, start + 1400, start + 2400), 200);
  }
}

TEST_F(MovieGame, SkipSettingOnPlaysNothing) {
  std::filesystem::create_directories(m_game.Folder() + "/sys");
  std::ofstream(m_game.Folder() + "/sys/setting.ini", std::ios::binary) << platform::sjis("ムービーの読み飛ばし = ON\r\n");
  const Run run = Play(40, {38});
  EXPECT_EQ(run.vars.at("done"), 1);
  EXPECT_TRUE(Shows(run.shots.at(38), kBackground));
  EXPECT_EQ(SoundStartMs(run.sound), run.sound.size());
}

TEST_F(MovieGame, AMovieThatCannotStartShowsItsMessageAndTheScriptGoesOn) {
  struct Case {
    const char* name;
    const char* file;  // written into Movie/ as opening.mpg unless null
    std::vector<std::string> args;
    const char* expected;
  };
  const std::string damaged(5000, 'x');
  const std::vector<Case> cases{
      {"missing", nullptr, {}, "messagebox: ERROR: ムービーファイルが見当たりません。 -> ok"},
      {"missing in DIB mode", nullptr, {"/USEDIB"}, "messagebox: ERROR.Mci: ムービーファイルが見当たりません。 -> ok"},
      {"damaged", damaged.c_str(), {}, "messagebox: ERROR.DxShow: ムービー再生で初期化エラーが発生しました。 -> ok"},
      {"damaged in DIB mode", damaged.c_str(), {"/USEDIB"},
       "messagebox: ERROR.Mci.0x00: ムービー再生で初期化エラーが発生しました。 -> ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(m_game.Folder() + "/Movie/opening.mpg");
    if (c.file) std::ofstream(m_game.Folder() + "/Movie/opening.mpg", std::ios::binary) << c.file;
    const Run run = Play(40, {38}, "", c.args);
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    EXPECT_EQ(run.vars.at("done"), 1);
    EXPECT_TRUE(Shows(run.shots.at(38), kBackground));
  }
}

TEST_F(MovieGame, ANameThatLeavesTheMovieFolderCountsAsMissing) {
  std::filesystem::copy_file(m_game.Folder() + "/Movie/opening.mpg", m_game.Folder() + "/outside.mpg");
  BuildWithMovie("../outside.mpg");
  const Run run = Play(40, {});
  EXPECT_NE(run.err.find("messagebox: ERROR: ムービーファイルが見当たりません。"), std::string::npos) << run.err;
  EXPECT_EQ(run.vars.at("done"), 1);
}

TEST_F(MovieGame, InDibModeTheLastFrameWaitsForAClick) {
  const Run waiting = Play(180, {50, 175}, "", {"/USEDIB"});
  EXPECT_TRUE(Shows(waiting.shots.at(50), kSeconds[0].colour));
  EXPECT_TRUE(Shows(waiting.shots.at(175), kSeconds[2].colour));
  EXPECT_EQ(waiting.vars.at("done"), 0);
  EXPECT_GT(Rms(waiting.sound, SoundStartMs(waiting.sound) + 2100, SoundStartMs(waiting.sound) + 2900), 3000);
  const Run clicked = Play(195, {193}, "180 click 400 300\n", {"/USEDIB"});
  EXPECT_EQ(clicked.vars.at("done"), 1);
  // The DIB-mode player leaves nothing in the back buffer: the scene's own picture returns.
  EXPECT_TRUE(Shows(clicked.shots.at(193), kBackground));
}

TEST_F(MovieGame, FullScreenSwitchGoesOnFromTheSameTime) {
  const Run run = Play(120, {85, 115}, "80 altkey enter\n");
  // Reopened at about 1.2 s: still green, not red from the start; then blue.
  EXPECT_TRUE(Shows(run.shots.at(85), kSeconds[1].colour));
  EXPECT_TRUE(Shows(run.shots.at(115), kSeconds[2].colour));
  const size_t start = SoundStartMs(run.sound);
  EXPECT_LT(Rms(run.sound, start + 1400, start + 1900), 200);
  EXPECT_GT(Rms(run.sound, start + 2100, start + 2800), 3000);
}

TEST_F(MovieGame, QuittingDuringAMovieStopsIt) {
  // The close button's question is answered OK: the run ends at once, the movie with it.
  const Run run = Play(200, {}, "60 close\n");
  EXPECT_NE(run.err.find("messagebox:"), std::string::npos) << run.err;
  EXPECT_LT(run.sound.size() / 2, 44100u * 3);
}

}  // namespace
