// Sound end to end: small games run headless with --audio-out, the mix read back.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "sound_fixtures.h"
#include "support/test_game.h"

using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

// RMS of a stretch (ms) of the 44,100 Hz stereo capture.
double RmsBetween(const std::vector<int16_t>& s, uint32_t fromMs, uint32_t toMs) {
  const size_t a = std::min(s.size(), size_t{fromMs} * 441 / 10 * 2);
  const size_t b = std::min(s.size(), size_t{toMs} * 441 / 10 * 2);
  return b > a ? fixtures::rms(s.data() + a, b - a) : 0;
}

// A game whose BGM archive holds a one-second tone and whose script is `body`.
void MakeGame(TestGame& g, const std::string& body) {
  g.AddSolidPicture("win.bmp", 800, 150, testsupport::Colour{40, 40, 40});
  g.AddMember("bgm", "theme.ogg", fixtures::encodeOgg(fixtures::sine(44100, 2, 44100, 440), 2, 44100));
  g.AddMember("voice0", "v001.ogg", fixtures::encodeOgg(fixtures::sine(22050, 1, 22050, 660), 1, 22050));
  g.AddVariable("done", 0, 0, 1);
  g.AddScript("main.txt", "<WinImage win.bmp>\n" + body);
  ASSERT_EQ(g.Build(), "");
}

std::vector<int16_t> RunAndListen(TestGame& g, int frames, std::map<std::string, int>* vars = nullptr,
                                  const std::string& input = "") {
  const std::string wav = g.File("out.wav");
  const std::string dump = g.File("vars.txt");
  std::vector<std::string> args{"--start", "main.txt", "--frames", std::to_string(frames), "--audio-out", wav,
                                "--dump-vars", dump};
  if (!input.empty()) {
    std::ofstream(g.File("input.txt")) << input;
    args.push_back("--input");
    args.push_back(g.File("input.txt"));
  }
  auto r = g.Run(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<int16_t> samples;
  int rate = 0, channels = 0;
  EXPECT_TRUE(fixtures::readWav16(wav, samples, &rate, &channels)) << r.err;
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(channels, 2);
  if (vars) *vars = ReadVariables(dump);
  return samples;
}

TEST(SoundEndToEnd, LoopingBgmIsHeardPastItsLength) {
  TestGame g;
  MakeGame(g, "<SndPlay bgm01, theme.ogg, loop>\n<KW>\n#\n");
  const auto out = RunAndListen(g, 150);
  // 150 frames at 30 per second: five seconds of mix.
  EXPECT_NEAR(out.size() / 2 / 44100.0, 5.0, 0.2);
  // At the default BGM level (20: 14 dB down) all the way.
  const double level = 12000 / std::sqrt(2.0) * std::pow(10.0, -1400 / 2000.0);
  EXPECT_NEAR(RmsBetween(out, 300, 900), level, 50);
  EXPECT_NEAR(RmsBetween(out, 2000, 2900), level, 50);
  EXPECT_NEAR(RmsBetween(out, 3500, 4800), level, 50);
}

TEST(SoundEndToEnd, FadesStopWaitsForTheFadeAndFallsSilent) {
  TestGame g;
  MakeGame(g, "<SndPlay bgm01, theme.ogg, loop>\n<SndStop bgm01, FADES, 2000>\n<Mov done,1>\n<KW>\n#\n");
  std::map<std::string, int> vars;
  RunAndListen(g, 45, &vars);
  EXPECT_EQ(vars["done"], 0);  // 1.5 s: still waiting
  const auto out = RunAndListen(g, 120, &vars);
  EXPECT_EQ(vars["done"], 1);
  const double early = RmsBetween(out, 100, 300), middle = RmsBetween(out, 900, 1100);
  EXPECT_GT(early, 1000);
  EXPECT_GT(early, middle);
  EXPECT_GT(middle, 10);
  EXPECT_EQ(RmsBetween(out, 2300, 3900), 0);
}

TEST(SoundEndToEnd, ShortMp3EffectsAndVoicesAreHeardToTheirEnd) {
  // Sounds far shorter than the stream ring's 32 chunks: each plays its whole length at full
  // level (SE and voice volume 0) and then falls silent.
  struct Case {
    const char* channel;
    const char* archive;
    int seconds;
  } cases[] = {{"se01", "se", 1}, {"se02", "se", 3}, {"voice01", "voice0", 1}, {"voice03", "voice1", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(c.seconds) + " s");
    TestGame g;
    g.AddMember(c.archive, "tone.mp3", fixtures::encodeMp3(fixtures::sine(44100, 2, 44100 * c.seconds, 440), 2, 44100));
    MakeGame(g, std::string("<SndPlay ") + c.channel + ", tone.mp3>\n<KW>\n#\n");
    const auto out = RunAndListen(g, 150);
    const uint32_t endMs = 1000u * c.seconds;
    // The tone's level, less the half decibel or so that the MP3 coding takes.
    const double level = 12000 / std::sqrt(2.0);
    EXPECT_NEAR(RmsBetween(out, 150, endMs - 150), level, level / 10);
    EXPECT_NEAR(RmsBetween(out, endMs - 400, endMs - 150), level, level / 10) << "the tail is heard";
    EXPECT_EQ(RmsBetween(out, endMs + 300, 4800), 0);
  }
}

TEST(SoundEndToEnd, AVoiceIsNotPlayedDuringSkip) {
  TestGame g;
  MakeGame(g, "first page<KW>\n<SndPlay voice01, v001.ogg>\n<Mov done,1>\nsecond page<KW>\n#\n");
  // Clicked on: the voice of the second page is heard.
  const auto clicked = RunAndListen(g, 90, nullptr, "30 click 400 300\n");
  EXPECT_GT(RmsBetween(clicked, 1100, 1800), 500);
  // Skipped with Ctrl: the page still records the voice, but nothing is heard.
  std::map<std::string, int> vars;
  const auto skipped = RunAndListen(g, 90, &vars, "30 key ctrl\n");
  EXPECT_EQ(vars["done"], 1);  // the skip went past the voice
  EXPECT_EQ(RmsBetween(skipped, 0, 3000), 0);
}

TEST(SystemCommandsEndToEnd, TitleReturnEndsTheStoryAndMoviePlayDoesNotWait) {
  for (const char* command : {"<TitleReturn>", "<TitleReturn MENU>", "<MoviePlay none.mpg>"}) {
    SCOPED_TRACE(command);
    TestGame g;
    MakeGame(g, std::string(command) + "\n<Mov done,1>\n<KW>\n#\n");
    std::map<std::string, int> vars;
    RunAndListen(g, 30, &vars);
    // A movie that cannot be played is skipped; a return to the title runs nothing after it.
    EXPECT_EQ(vars["done"], std::string(command).find("Movie") != std::string::npos ? 1 : 0);
  }
  // What ran before the return stays (the dump is not a reset).
  TestGame g;
  MakeGame(g, "<Mov done,1>\n<TitleReturn>\n<KW>\n#\n");
  std::map<std::string, int> vars;
  RunAndListen(g, 30, &vars);
  EXPECT_EQ(vars["done"], 1);
}

}  // namespace

namespace {

TEST(SoundEndToEnd, MusicPlayingAtASaveStartsAgainFromItsBeginningAfterTheLoad) {
  TestGame g;
  // A two-second loop: half a second of tone, then silence. The save is made 0.6 s in, in the
  // silence; music resumed where it was would stay silent for another 1.4 s after the load.
  std::vector<int16_t> pcm = fixtures::sine(44100, 2, 2 * 44100, 440);
  std::fill(pcm.begin() + 44100, pcm.end(), 0);
  g.AddMember("bgm", "gap.ogg", fixtures::encodeOgg(pcm, 2, 44100));
  MakeGame(g, "<SndPlay bgm01, gap.ogg, loop>\n<KW>\n#\n");
  g.AddScript("wait.txt", "<WinImage win.bmp>\nしずか<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  RunAndListen(g, 40, nullptr, "18 key s\n20 select 0\n22 answer ok\n22 control 1067\n");
  ASSERT_TRUE(std::ifstream(g.Folder() + "/save/File1.sav").good());
  // A silent story loads it at about two seconds.
  const std::string wav = g.File("load.wav");
  std::ofstream(g.File("load.txt")) << "60 key l\n62 select 0\n64 answer ok\n64 control 1067\n";
  auto r = g.Run({"--start", "wait.txt", "--frames", "160", "--audio-out", wav, "--input", g.File("load.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<int16_t> out;
  int rate = 0, channels = 0;
  ASSERT_TRUE(fixtures::readWav16(wav, out, &rate, &channels));
  // Where the tone is heard: silent before the load, then the loop from its start.
  uint32_t firstLoud = 0;
  for (uint32_t t = 0; t < 5000; t += 50) {
    if (RmsBetween(out, t, t + 50) > 500) {
      firstLoud = t;
      break;
    }
  }
  EXPECT_GE(firstLoud, 1900u) << r.err;
  EXPECT_LE(firstLoud, 2400u) << r.err;
  EXPECT_GT(RmsBetween(out, firstLoud, firstLoud + 400), 1000);
  EXPECT_LT(RmsBetween(out, firstLoud + 700, firstLoud + 1400), 50);
}

}  // namespace
