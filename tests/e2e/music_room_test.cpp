// The music room end to end: tracks of bgm.csv played, switched, stopped, paused and resumed on
// the room's own player, heard in the mixed audio of a headless run, with the room's own music
// ("bgm18.ogg") in between.
#include <gtest/gtest.h>

#include <cmath>

#include "extra_screens_fixture.h"
#include "sound_fixtures.h"

using namespace extras;
using testsupport::Near;

namespace {

// The pitch of the left channel over frames [from, to) of the 30-per-second run: zero crossings
// of the 44,100 Hz capture.
double PitchBetween(const std::vector<int16_t>& s, int fromFrame, int toFrame) {
  const size_t a = size_t(fromFrame) * 44100 / 30, b = std::min(s.size() / 2, size_t(toFrame) * 44100 / 30);
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i)
    if ((s[2 * i - 2] < 0) != (s[2 * i] < 0)) ++crossings;
  return b > a ? crossings / 2.0 / ((b - a) / 44100.0) : 0;
}

// The amplitude of the left channel's component at `hz` over frame `frame` (Goertzel).
double AmplitudeAt(const std::vector<int16_t>& s, int frame, double hz) {
  const size_t a = size_t(frame) * 44100 / 30, b = std::min(s.size() / 2, size_t(frame + 1) * 44100 / 30);
  if (b <= a) return 0;
  const double w = 2 * M_PI * hz / 44100, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (size_t i = a; i < b; ++i) {
    const double s0 = s[2 * i] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
  return 2 * std::sqrt(std::max(0.0, power)) / double(b - a);
}

TEST(MusicRoom, TracksPlaySwitchStopPauseAndResumeOnItsOwnPlayer) {
  TestGame g;
  auto tone = [](double hz, int seconds) {
    return fixtures::encodeOgg(fixtures::sine(44100, 2, 44100 * seconds, hz), 2, 44100);
  };
  g.AddMember("bgm", "bgm18.ogg", tone(220, 2));  // the room's music, looping
  g.AddMember("bgm", "low.ogg", tone(440, 4));
  g.AddMember("bgm", "high.ogg", tone(880, 4));
  g.AddMember("bgm", "short.ogg", tone(660, 1));
  GameSetup s;
  s.bgmTable = "low.ogg\nhigh.ogg\nshort.ogg\n";
  Build(g, s);
  const int t = kTitleReady;
  const int row0[2] = {212, 96}, row1[2] = {212, 136}, row2[2] = {212, 176}, play[2] = {600, 556}, stop[2] = {640, 556},
            pause[2] = {680, 556};
  std::string in = Line(t, "click", kMusicButton[0], kMusicButton[1]) + Line(t + 40, "click", row0[0], row0[1]) +
                   Line(t + 65, "click", row1[0], row1[1]) +  // another track: it switches
                   Line(t + 90, "click", row1[0], row1[1]) +  // the playing one: it stops
                   Line(t + 115, "click", play[0], play[1]) + Line(t + 140, "click", pause[0], pause[1]) +
                   Line(t + 165, "click", pause[0], pause[1]) + Line(t + 190, "click", stop[0], stop[1]) +
                   Line(t + 215, "click", row2[0], row2[1]);  // one second long; the pointer stays on it
  const std::string wav = g.File("out.wav");
  Outcome r = Play(g, in, {t + 80, t + 105}, t + 300, false, {"--audio-out", wav});
  std::vector<int16_t> mix;
  ASSERT_TRUE(fixtures::readWav16(wav, mix)) << r.err;
  struct Window {
    int from;
    double hz;
    const char* what;
  } windows[] = {
      {t + 25, 220, "the room's music once it is shown"},
      {t + 50, 440, "a click on the first row plays it"},
      {t + 75, 880, "a click on the second row switches to it"},
      {t + 100, 220, "a click on the playing row stops it; the room's music comes back"},
      {t + 125, 880, "play: the current track again"},
      {t + 150, 220, "pause: the room's music while the track waits"},
      {t + 175, 880, "pause again: the track resumes"},
      {t + 200, 220, "stop: the room's music"},
      {t + 225, 660, "the short track"},
      {t + 285, 220, "when it has ended the room's music comes back by itself"},
  };
  for (const Window& w : windows) {
    const double hz = PitchBetween(mix, w.from, w.from + 10);
    EXPECT_NEAR(hz, w.hz, w.hz * 0.05) << w.what << " (frames " << w.from << "…)";
  }
  ASSERT_EQ(r.shots.size(), 2u);
  // The playing row is cut from the page's "play" picture; after the stop it is "off" again
  // (the pointer is still over it: "on").
  EXPECT_TRUE(Near(r.shots[0].At(row1[0], row1[1]), Colour{kRowPlaying.r, kRowPlaying.g, 30}))
      << Describe(r.shots[0].At(row1[0], row1[1]));
  EXPECT_TRUE(Near(r.shots[0].At(row0[0], row0[1]), Colour{kRowOff.r, kRowOff.g, 30}));
  EXPECT_TRUE(Near(r.shots[1].At(row1[0], row1[1]), Colour{kRowOn.r, kRowOn.g, 30}))
      << Describe(r.shots[1].At(row1[0], row1[1]));
  // The playing time is written in black at (540, 57), over the background.
  int ink = 0;
  for (int y = 57; y < 82; ++y)
    for (int x = 540; x < 640; ++x) ink += Near(r.shots[0].At(x, y), Colour{0, 0, 0}, 40);
  EXPECT_GT(ink, 30) << "the time's digits";
  EXPECT_TRUE(Near(r.shots[0].At(700, 100), kMusicBack));
}

// At a change of track the room's music does not sound for a frame between the two; a track's
// end is noticed at once: the room's music follows it without a gap.
TEST(MusicRoom, NoBlipOfTheRoomsMusicBetweenTracksAndItComesBackAsATrackEnds) {
  TestGame g;
  auto tone = [](double hz, int samples) {
    return fixtures::encodeOgg(fixtures::sine(44100, 2, samples, hz), 2, 44100);
  };
  g.AddMember("bgm", "bgm18.ogg", tone(220, 44100 * 2));
  g.AddMember("bgm", "low.ogg", tone(440, 44100 * 4));
  g.AddMember("bgm", "short.ogg", tone(660, 44100 * 3 / 2));  // 1.5 s: it ends between two refills
  GameSetup s;
  s.bgmTable = "low.ogg\nshort.ogg\n";
  Build(g, s);
  const int t = kTitleReady;
  const int row0[2] = {212, 96}, row1[2] = {212, 136};
  std::string in = Line(t, "click", kMusicButton[0], kMusicButton[1]) + Line(t + 40, "click", row0[0], row0[1]) +
                   Line(t + 70, "click", row1[0], row1[1]);
  const std::string wav = g.File("out.wav");
  Outcome r = Play(g, in, {}, t + 200, false, {"--audio-out", wav});
  std::vector<int16_t> mix;
  ASSERT_TRUE(fixtures::readWav16(wav, mix)) << r.err;
  auto near = [](double hz, double want) { return std::fabs(hz - want) < want * 0.05; };
  // Frame by frame around the change: 440 Hz, perhaps a quiet frame, then 660 Hz; never the
  // room's 220 Hz, not even for part of a frame.
  int first660 = -1;
  for (int f = t + 60; f < t + 85; ++f) {
    EXPECT_LT(AmplitudeAt(mix, f, 220), 1500) << "the room's music at frame " << f - t;
    if (first660 < 0 && near(PitchBetween(mix, f, f + 1), 660)) first660 = f;
  }
  ASSERT_GT(first660, 0);
  // The short track's last frame, then the room's music within two frames of it.
  int last660 = -1, next220 = -1;
  for (int f = first660; f < t + 200 && next220 < 0; ++f) {
    const double hz = PitchBetween(mix, f, f + 1);
    if (near(hz, 660)) last660 = f;
    if (last660 > 0 && f > last660 && near(hz, 220)) next220 = f;
  }
  ASSERT_GT(last660, first660 + 40);  // about 45 frames of it
  ASSERT_GT(next220, 0) << "the room's music never came back";
  EXPECT_LE(next220 - last660, 3) << "frames between the track's end and the room's music";
}

}  // namespace
