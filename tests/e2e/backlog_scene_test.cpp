// The backlog and auto page in process: the game scene on a small game with its voice channels
// on a clocked sound device, the viewer driven by window messages, the mix read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "audio/script_channels.h"
#include "audio/sound_manager.h"
#include "effects/leaf_effect.h"
#include "effects/rain_effect.h"
#include "effects/snow_effect.h"
#include "game_main_fixture.h"
#include "platform/sound_device.h"
#include "script/sound_commands.h"
#include "sound_fixtures.h"

namespace {

using testsupport::Colour;

constexpr int kToneAmplitude = 12000;

class BacklogScene : public GameMainFixture {
 protected:
  void SetUp() override {
    GameMainFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tsumugi_") + info->test_suite_name() + "_" + info->name() + "_" +
                       std::to_string(::getpid()) + ".wav";
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests
    wav = std::filesystem::temp_directory_path() / name;
    platform::setSoundOutputOptions({platform::SoundOutputKind::Clocked, wav});
    ASSERT_EQ(manager.Init(nullptr), 0);
    mixStart = timeGetTime();
    game.AddSolidPicture("system.bmp", 200, 200, Colour{255, 255, 255});
    game.AddSolidPicture("syswin.bmp", 800, 100, Colour{0, 0, 0});
  }
  void TearDown() override {
    tasks.UnlinkAll();
    channels.ReleaseAll();
    scene.History().VoiceChannel().ReleaseChannel();
    CSoundManager::ReleaseDevice();
    std::filesystem::remove(wav);
    GameMainFixture::TearDown();
  }

  // A voice of `ms` milliseconds as "v.ogg" in Voice0.arc.
  void AddVoice(int ms) {
    game.AddMember("voice0", "v.ogg", fixtures::encodeOgg(fixtures::sine(22050, 1, 22050 * ms / 1000, 660), 1, 22050));
  }

  // The scene with the voice and effect channels on the clocked sound device.
  void Start(const std::string& script) {
    GameMainServices s = BuildGame(script);
    for (CArchive* a : {&voiceArc, &seArc}) a->SetKey("TSMG");
    ASSERT_TRUE(seArc.Open(game.Folder() + "/Se.arc"));
    if (std::filesystem::exists(game.Folder() + "/Voice0.arc")) voiceArc.Open(game.Folder() + "/Voice0.arc");
    channels.SetFramework(&tasks, nullptr);
    channels.SetArchives(&seArc, &seArc, &voiceArc, nullptr);
    s.sound = &sound;
    s.voiceArchives[0] = &voiceArc;
    s.weather = {&rain, &snow, &leaf};
    scene.SetServices(std::move(s));
    ASSERT_EQ(scene.StartGame("main.txt"), 1);
  }

  // Frames until the condition holds (at most `limit`); the virtual time then.
  template <typename F>
  uint32_t FramesUntil(F condition, int limit = 1000) {
    for (int i = 0; i < limit && !condition(); ++i) Frames(1);
    EXPECT_TRUE(condition());
    return timeGetTime();
  }
  void Press(int x, int y) {
    Send(WM_MOUSEMOVE, 0, At(x, y));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
  }
  void Release(int x, int y) { Send(WM_LBUTTONUP, 0, At(x, y)); }
  void OpenViewer() {
    Send(WM_KEYUP, VK_PRIOR);
    Frames(3);
    ASSERT_TRUE(scene.HistoryOpen());
  }
  bool VoicePlaying() { return channels.IsPlaying(5) != 0; }
  std::vector<int16_t> Capture() {
    CSoundManager::ReleaseDevice();
    std::vector<int16_t> samples;
    fixtures::readWav16(wav.string(), samples);
    return samples;
  }
  // RMS of the mix between two virtual times.
  double RmsBetween(const std::vector<int16_t>& s, uint32_t from, uint32_t to) const {
    const size_t a = std::min(s.size(), size_t{from - mixStart} * 441 / 10 * 2);
    const size_t b = std::min(s.size(), size_t{to - mixStart} * 441 / 10 * 2);
    return b > a ? fixtures::rms(s.data() + a, b - a) : 0;
  }

  std::filesystem::path wav;
  uint32_t mixStart = 0;  // the virtual time of the mix's first sample
  CSoundManager manager;
  CArchive voiceArc, seArc;
  CScriptChannels channels;
  CScriptSound sound{channels};
  CRainEffect rain;
  CSnowEffect snow;
  CLeafEffect leaf;
};

constexpr const char* kVoicePage =
    "<Mov page,1>\n<SndPlay voice01, v.ogg>\nOne.<KW>\n<Mov page,2>\nTwo.<KW>\n<Mov page,3>\nThree.<KW>\n";

TEST_F(BacklogScene, AutoPageWaitsForTheVoiceThenTheDelayWithVoice) {
  AddVoice(2000);
  Start(kVoicePage);
  // Speeds apart: 500 + 500 × 2 after a voice, 500 + 500 × 7 without one.
  data.systemData.autoSpeedVoice = 2;
  data.systemData.autoSpeed = 7;
  data.systemData.autoPage = 1;
  Frames(2);
  const uint32_t started = timeGetTime();
  ASSERT_TRUE(VoicePlaying());
  const uint32_t voiceEnd = FramesUntil([&] { return !VoicePlaying(); });
  EXPECT_EQ(Page(), 1);
  EXPECT_GE(voiceEnd - started, 2000u);  // heard to its end
  const uint32_t turned = FramesUntil([&] { return Page() == 2; });
  EXPECT_GE(turned - voiceEnd, 1500u);
  EXPECT_LE(turned - voiceEnd, 1500u + 3 * 34);
  // The next page has no voice: the delay without one, from the end of its typing (at once,
  // at text speed 0).
  const uint32_t next = FramesUntil([&] { return Page() == 3; }, 300);
  EXPECT_GE(next - turned, 4000u);
  EXPECT_LE(next - turned, 4000u + 3 * 34);
}

class VoiceStoppedBy : public BacklogScene, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(VoiceStoppedBy, TheKeyEndsThePageAndItsVoice) {
  AddVoice(3000);
  Start(kVoicePage);
  Frames(5);
  ASSERT_TRUE(VoicePlaying());
  Send(WM_KEYUP, GetParam());
  Frames(3);
  EXPECT_FALSE(VoicePlaying());
  EXPECT_EQ(Page(), 2);
}

// Ctrl starts skip (which clicks the page through), Enter is a click.
INSTANTIATE_TEST_SUITE_P(BacklogScene, VoiceStoppedBy, ::testing::Values(VK_CONTROL, VK_RETURN));

struct Volume {
  int level, mute;
  double gain;
};

class ReplayAt : public BacklogScene, public ::testing::WithParamInterface<Volume> {};

TEST_P(ReplayAt, TheVoiceVolumeAndMuteOfTheSettings) {
  const Volume v = GetParam();
  AddVoice(500);
  Start(kVoicePage);
  Frames(30);  // the page's own voice is over
  data.systemData.voiceVolume = v.level;
  data.systemData.voiceMute = v.mute;
  OpenViewer();
  Press(140, 14);
  Release(140, 14);
  const uint32_t pressed = timeGetTime();
  Frames(30);
  EXPECT_TRUE(scene.HistoryOpen());  // a click on a button is not a click outside
  const auto out = Capture();
  EXPECT_NEAR(RmsBetween(out, pressed + 150, pressed + 450), kToneAmplitude / std::sqrt(2.0) * v.gain, 150);
}

INSTANTIATE_TEST_SUITE_P(BacklogScene, ReplayAt,
                         ::testing::Values(Volume{0, 0, 1.0}, Volume{20, 0, std::pow(10.0, -1400 / 2000.0)},
                                           Volume{0, 1, 0.0}));

TEST_F(BacklogScene, TheThumbIsDraggedAndTheArrowsAndTrackRepeatWhileHeld) {
  std::string script;
  for (int n = 1; n <= 10; ++n) script += "<WinClear>\n<Mov page," + std::to_string(n) + ">\nPage.<KW>\n";
  Start(script);
  Frames(2);
  for (int n = 1; n < 10; ++n) {
    Send(WM_KEYUP, VK_RETURN);
    Frames(2);
  }
  ASSERT_EQ(Page(), 10);
  OpenViewer();
  CHistory& h = scene.History();
  ASSERT_EQ(h.PageCount(), 10);
  ASSERT_EQ(h.Position(), 9);
  EXPECT_EQ(h.ThumbTop(), int(9 * 51.4 + 40));
  // Page Up and Page Down step one page.
  Send(WM_KEYUP, VK_PRIOR);
  Frames(1);
  EXPECT_EQ(h.Position(), 8);
  Send(WM_KEYUP, VK_NEXT);
  Frames(1);
  EXPECT_EQ(h.Position(), 9);

  // Dragging: the track above the thumb puts it under the pointer; the arrows do nothing then.
  Press(790, h.ThumbTop() + 3);
  Frames(1);
  EXPECT_EQ(h.PressedArea(), CHistory::kThumb);
  Send(WM_MOUSEMOVE, 0, At(790, 300));
  Frames(1);
  EXPECT_EQ(h.Position(), int((300 - 48) / 51.4));
  Send(WM_MOUSEMOVE, 0, At(790, 590));
  Frames(2);
  EXPECT_EQ(h.Position(), 4);
  Release(790, 590);
  Frames(2);
  EXPECT_TRUE(scene.HistoryOpen());

  // An arrow scrolls once a frame while held; moving off it stops that press.
  Press(790, 30);
  Frames(3);
  EXPECT_EQ(h.Position(), 1);
  Send(WM_MOUSEMOVE, 0, At(790, 300));
  Frames(3);
  EXPECT_EQ(h.Position(), 1);
  Release(790, 300);
  Frames(1);
  // The track below the thumb pages down until the thumb reaches the pointer.
  Press(790, 400);
  Frames(10);
  const int reached = h.Position();
  EXPECT_LE(h.ThumbTop(), 400);
  EXPECT_GE(h.ThumbTop() + 51.4 + 4, 400);
  EXPECT_EQ(reached, 6);
  Release(790, 400);
  Frames(2);
  EXPECT_TRUE(scene.HistoryOpen());
  // The five-page arrows, clamped at the ends.
  Press(790, 590);
  Frames(1);
  Release(790, 590);
  Frames(1);
  EXPECT_EQ(h.Position(), 9);
  Press(790, 10);
  Frames(1);
  Release(790, 10);
  Frames(1);
  EXPECT_EQ(h.Position(), 4);
  // The one-page arrow at the bottom, and the track above the thumb back to the oldest page.
  Press(790, 570);
  Frames(2);
  Release(790, 570);
  Frames(1);
  EXPECT_EQ(h.Position(), 6);
  Press(790, 45);
  Frames(10);
  Release(790, 45);
  Frames(1);
  EXPECT_EQ(h.Position(), 0);
  EXPECT_TRUE(scene.HistoryOpen());
  // A click on a page (no button there) closes.
  Press(400, 300);
  Frames(1);
  Release(400, 300);
  Frames(2);
  EXPECT_FALSE(scene.HistoryOpen());
}

TEST_F(BacklogScene, WhileOpenTheSceneWaitsTheWindowsAndWeatherAreOffAndALoadClosesIt) {
  Start("<Mov page,1>\nOne.<KW>\n<Mov page,2>\nTwo.<KW>\n");
  Frames(2);
  OpenViewer();
  for (CWeatherEffect* e : {static_cast<CWeatherEffect*>(&rain), static_cast<CWeatherEffect*>(&snow),
                            static_cast<CWeatherEffect*>(&leaf)}) {
    EXPECT_EQ(e->enabled, 0);
  }
  EXPECT_EQ(drawer.enabled, 0);
  // The scene hears nothing while the viewer is open (Space would toggle auto page, Delete
  // hide the windows), but its pending actions still run.
  Send(WM_KEYUP, VK_SPACE);
  Send(WM_KEYUP, VK_DELETE);
  scene.RequestAction(10);
  Frames(3);
  EXPECT_EQ(data.systemData.autoPage, 1);
  EXPECT_TRUE(scene.HistoryOpen());
  data.systemData.autoPage = 0;
  // A save loaded during play empties the backlog: the viewer closes and the scene goes on.
  scene.RestoreAfterLoad();
  EXPECT_FALSE(scene.HistoryOpen());
  EXPECT_EQ(rain.enabled, 1);
  EXPECT_EQ(leaf.enabled, 1);
  EXPECT_EQ(drawer.enabled, 1);
  EXPECT_EQ(scene.StoredPages().Count(), 0);
  // Nothing to show: Page Up does nothing.
  Send(WM_KEYUP, VK_PRIOR);
  Frames(3);
  EXPECT_FALSE(scene.HistoryOpen());
  Send(WM_LBUTTONUP, 0, At(400, 300));
  Frames(3);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(scene.StoredPages().Count(), 1);
}

}  // namespace
