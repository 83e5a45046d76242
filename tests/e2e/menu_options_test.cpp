// The menu commands and the option dialog end to end: headless runs driven by menu commands and
// dialog events, checked in the mixed audio, the screenshots and the menu's logged marks.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "sound_fixtures.h"
#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::TestGame;

namespace {

double RmsBetween(const std::vector<int16_t>& s, uint32_t fromMs, uint32_t toMs) {
  const size_t a = std::min(s.size(), size_t{fromMs} * 441 / 10 * 2);
  const size_t b = std::min(s.size(), size_t{toMs} * 441 / 10 * 2);
  return b > a ? fixtures::rms(s.data() + a, b - a) : 0;
}

// The RMS of the 440 Hz test tone (amplitude 12,000) at a BGM level (0–100, 70 cB a step).
double ToneAt(int level) { return 12000 / std::sqrt(2.0) * std::pow(10.0, -level * 70 / 2000.0); }

// A story that plays a looping tone as BGM over a black picture and waits on its first page.
void MakeGame(TestGame& g) {
  g.AddSolidPicture("black.bmp", 800, 600, Colour{0, 0, 0});
  g.AddSolidPicture("win.bmp", 800, 150, Colour{0, 0, 0});
  g.AddMember("bgm", "theme.ogg", fixtures::encodeOgg(fixtures::sine(44100, 2, 44100, 440), 2, 44100));
  g.AddScript("main.txt", "<BgSet black.bmp>\n<UpDate>\n<SndPlay bgm01, theme.ogg, loop>\nthe first page<KW>\n#\n");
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
  EXPECT_NEAR(RmsBetween(r.audio, 500, 1400), ToneAt(20), 60);
  EXPECT_EQ(RmsBetween(r.audio, 1600, 2900), 0);
  EXPECT_NEAR(RmsBetween(r.audio, 3200, 4900), ToneAt(20), 60);
}

TEST(OptionDialog, SoundPageVolumeOneHundredLowersTheBgmBySeventyDecibels) {
  TestGame g;
  MakeGame(g);
  // Asked for during play, the sound page opens at the scene's next safe point.
  const Played r = Play(g, 150, "40 command 40035\n44 set 1045 100\n46 control 1029\n");
  EXPECT_TRUE(Logged(r, "dialog: 109 open options")) << r.result.err;
  fprintf(stderr, "%s", r.result.err.c_str());
  EXPECT_FALSE(Logged(r, "has no control")) << r.result.err;
  EXPECT_NEAR(RmsBetween(r.audio, 300, 1200), ToneAt(20), 60);
  const double after = RmsBetween(r.audio, 2500, 4900);
  EXPECT_NEAR(after, ToneAt(100), 1.0);
  EXPECT_NEAR(20 * std::log10(RmsBetween(r.audio, 300, 1200) / after), 56.0, 1.0);  // from 14 dB down to 70
}

}  // namespace
