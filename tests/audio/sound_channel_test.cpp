// Channels over archives: volumes and mutes, fades, absent names, the second voice archive,
// BGM ducking and the application's BGM and interface sounds.
#include "audio/sound_channel.h"

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "audio/app_sound.h"
#include "audio/script_channels.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"
#include "sound_test_env.h"

namespace {

// Drives sound channels the way the application does: sounds are looked up by name in archives,
// settings are turned into device volumes, and fades advance as tasks run frame by frame. The
// archives are built and opened once for the suite, while channels, settings and task list are new
// for each test. Time and frames are separate, so a test first lets the clock run with Sleep and
// then calls RunFrame to make a fade act on it. Ducking likewise needs a call to UpdateBgmDucking
// after sounds start or stop.
std::unique_ptr<CArchive> makeArchive(const std::string& file, std::vector<ArchiveInput> members) {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(BuildArchive(members, false, "key", bytes, &error)) << error;
  const auto path = std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + file);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Open reads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto archive = std::make_unique<CArchive>();
  // Must be the key given to BuildArchive above, and it is set before Open.
  archive->SetKey("key");
  EXPECT_EQ(archive->Open(path.string()), 1);
  return archive;
}

class SoundChannelTest : public SoundTestEnv {
 protected:
  static void SetUpTestSuite() {
    const auto tone = fixtures::encodeOgg(fixtures::sine(44100, 2, 44100 * 3, 440), 2, 44100);
    const auto blip = fixtures::encodeOgg(fixtures::sine(44100, 1, 44100 / 4, 880), 1, 44100);
    // release() passes ownership to the static pointers, and TearDownTestSuite deletes them after
    // the last test. The channels just borrow the archives.
    bgm = makeArchive("tsumugi_channel_bgm.arc", {{"bgm_a.ogg", tone}, {"bgm_b.ogg", tone}}).release();
    se = makeArchive("tsumugi_channel_se.arc", {{"hit.ogg", blip}, {"se001.ogg", blip}, {"se002.ogg", blip}}).release();
    voice0 = makeArchive("tsumugi_channel_v0.arc", {{"v_first.ogg", blip}}).release();
    voice1 = makeArchive("tsumugi_channel_v1.arc", {{"v_second.ogg", blip}}).release();
  }
  static void TearDownTestSuite() {
    delete bgm;
    delete se;
    delete voice0;
    delete voice1;
  }
  void SetUp() override {
    SoundTestEnv::SetUp();
    m_settings = SystemData{};
    m_channels.SetFramework(&m_tasks, nullptr);
    m_channels.SetArchives(bgm, se, voice0, voice1);
    // The lowered state is static and outlives the channels, so a test that ended with the music
    // lowered would affect the next one.
    CScriptChannels::SetBgmLowered(0);
  }
  void TearDown() override {
    // The channels give up their buffers and the tasks leave the list before the base class takes
    // down the sound environment they run on.
    m_channels.ReleaseAll();
    m_tasks.UnlinkAll();
    SoundTestEnv::TearDown();
  }
  // Frames of 33 ms, as the display paces them.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Sleep(33);
      m_tasks.RunFrame();
    }
  }
  static int32_t DeviceVolume(CSoundBuffer& b) {
    // 1 lies outside the valid range of -10000 to 0, so a channel without a buffer cannot pass for
    // an expected volume.
    int32_t v = 1;
    if (b.DeviceBuffer()) b.DeviceBuffer()->GetVolume(&v);
    return v;
  }
  static CArchive *bgm, *se, *voice0, *voice1;
  CTaskList m_tasks;
  CScriptChannels m_channels;
  SystemData m_settings;
};
CArchive *SoundChannelTest::bgm, *SoundChannelTest::se, *SoundChannelTest::voice0, *SoundChannelTest::voice1;

TEST_F(SoundChannelTest, VolumeSettingsAndMutes) {
  CSoundChannel& c = *m_channels.Channel(0);
  ASSERT_EQ(c.PlayByName(2, "bgm_a.ogg", 1), 0);
  // A level is an attenuation of 70 hundredths of a decibel per step: 35 gives -2450 and 100 gives
  // -7000, while 0 is full volume. Muting sets -10000, and lifting the mute brings the level back.
  struct Case {
    int32_t level, mute, expected;
  } cases[] = {{0, 0, 0}, {100, 0, -7000}, {35, 0, -2450}, {35, 1, -10000}, {35, 0, -2450}};
  for (const Case& k : cases) {
    m_settings.bgmVolume = k.level;
    m_settings.bgmMute = k.mute;
    m_channels.ApplySoundSettings(m_settings);
    EXPECT_EQ(DeviceVolume(c.Buffer()), k.expected) << k.level << " " << k.mute;
  }
}

// Indexes run through two BGM, three SE and three voice channels, so se03 is 2 + 2 = 4 and Voice02
// is 5 + 1 = 6. Case does not matter, and names or indexes out of range give -1 or null.
TEST_F(SoundChannelTest, ChannelNames) {
  EXPECT_EQ(CScriptChannels::IndexOf("BGM01"), 0);
  EXPECT_EQ(CScriptChannels::IndexOf("se03"), 4);
  EXPECT_EQ(CScriptChannels::IndexOf("Voice02"), 6);
  EXPECT_EQ(CScriptChannels::IndexOf("voice04"), -1);
  EXPECT_EQ(m_channels.Channel(8), nullptr);
  EXPECT_EQ(m_channels.Buffer(-1), nullptr);
}

// A fade in starts at -5000. Level 72 is 72 * -70 = -5040, already below that, so the sound starts
// or stops at once; level 71 is -4970 and leaves a little to fade.
TEST_F(SoundChannelTest, NoFadeAtLevel72OrMore) {
  CSoundChannel& c = *m_channels.Channel(0);
  m_settings.bgmVolume = 72;
  m_channels.PrepareChannel(0, m_settings);
  c.FadeInPlay(2, "bgm_a.ogg", 1, 0, 2000);
  EXPECT_FALSE(c.IsFadeActive());
  EXPECT_EQ(c.Buffer().IsPlaying(), 1);
  EXPECT_EQ(DeviceVolume(c.Buffer()), -5040);
  c.FadeOutStop(0, 2000);
  EXPECT_FALSE(c.IsFadeActive());
  EXPECT_EQ(c.Buffer().IsPlaying(), 0);
  EXPECT_STREQ(c.Name(), "");
  // At 71 the fade runs.
  m_settings.bgmVolume = 71;
  m_channels.PrepareChannel(0, m_settings);
  c.FadeInPlay(2, "bgm_a.ogg", 1, 0, 2000);
  EXPECT_TRUE(c.IsFadeActive());
}

TEST_F(SoundChannelTest, FadeInStepsAndSignals) {
  CSoundChannel& c = *m_channels.Channel(0);
  CWaitLink waiter;
  waiter.SetBusy(1);
  // The fourth argument of FadeInPlay is 1 here, so the end of the fade marks this waiter as done.
  c.Link().SetTarget(&waiter);
  c.FadeInPlay(2, "bgm_a.ogg", 1, 1, 1000);
  ASSERT_TRUE(c.IsFadeActive());
  EXPECT_EQ(c.StepInterval(), 1u);
  // The fade covers 5000 in 1000 ms, 5 per ms. After 500 ms the volume is -5000 + 2500 = -2500.
  EXPECT_EQ(c.StepSize(), 5);
  EXPECT_EQ(DeviceVolume(c.Buffer()), -5000);
  Sleep(500);
  m_tasks.RunFrame();
  EXPECT_EQ(DeviceVolume(c.Buffer()), -2500);
  // Brings the fade to 999 ms, one step short of its end, to show that it does not finish early.
  Sleep(499);
  m_tasks.RunFrame();
  EXPECT_FALSE(c.Finished());
  Sleep(1);
  m_tasks.RunFrame();
  EXPECT_EQ(c.Finished(), 1);
  EXPECT_EQ(DeviceVolume(c.Buffer()), 0);
  EXPECT_EQ(waiter.IsDone(), 1);
  // The finished fade stays in the task list for the frame in which it ends and is taken out on
  // the next.
  m_tasks.RunFrame();
  EXPECT_FALSE(m_tasks.Contains(&c));
}

TEST_F(SoundChannelTest, FadeOutBelowFullVolumeEndsEarlyAndFallsSilent) {
  CSoundChannel& c = *m_channels.Channel(0);
  m_settings.bgmVolume = 20;  // -1400: span 6400
  m_channels.PrepareChannel(0, m_settings);
  ASSERT_EQ(c.PlayByName(2, "bgm_a.ogg", 1), 0);
  Sleep(200);
  c.FadeOutStop(0, 2000);
  // 6400 / 2000 = 3.2 is cut to 3 in whole numbers.
  EXPECT_EQ(c.StepSize(), 3);
  // Offset 3 per ms reaches 5000 after 1,667 ms, well before the nominal 2,000.
  uint32_t elapsed = 0;
  while (!c.Finished() && elapsed < 3000) {
    // One frame per millisecond makes the count exact: 1666 * 3 = 4998 is still short, and 1667 *
    // 3 = 5001 ends the fade.
    Sleep(1);
    m_tasks.RunFrame();
    ++elapsed;
  }
  EXPECT_EQ(elapsed, 1667u);
  EXPECT_STREQ(c.Name(), "");
  EXPECT_EQ(c.Buffer().IsPaused(), 1);
  // The volume goes back to the setting once the sound is paused, so the next sound on this
  // channel does not start at the faded level.
  EXPECT_EQ(DeviceVolume(c.Buffer()), -1400);
  Sleep(500);
  const auto out = Capture();
  const double full = RmsBetween(out, 0, 190);
  EXPECT_NEAR(full, 12000 * std::pow(10.0, -1400 / 2000.0) / std::sqrt(2.0), 20);
  // The fade began at 200 ms, so these windows lie 200, 800 and 1500 ms into it. It ends at 1867
  // ms, and from 1870 ms the output must be exactly silent.
  const double early = RmsBetween(out, 400, 500), middle = RmsBetween(out, 1000, 1100), late = RmsBetween(out, 1700, 1800);
  EXPECT_GT(full, early);
  EXPECT_GT(early, middle);
  EXPECT_GT(middle, late);
  EXPECT_LT(late, 40);
  EXPECT_EQ(RmsBetween(out, 1870, 2300), 0);
}

// A duration of 0 is treated as 1 ms: the step is 5000 / 1, so the fade completes on the first
// frame that sees the clock move.
TEST_F(SoundChannelTest, DurationZeroCountsAsOne) {
  CSoundChannel& c = *m_channels.Channel(0);
  c.FadeInPlay(2, "bgm_a.ogg", 1, 0, 0);
  ASSERT_TRUE(c.IsFadeActive());
  EXPECT_EQ(c.StepSize(), 5000);
  Sleep(1);
  m_tasks.RunFrame();
  EXPECT_TRUE(c.Finished());
  EXPECT_EQ(DeviceVolume(c.Buffer()), 0);
}

TEST_F(SoundChannelTest, AbsentNameKeepsThePreviousSoundStopped) {
  CSoundChannel& c = *m_channels.Channel(2);
  ASSERT_EQ(c.PlayByName(2, "hit.ogg", 0), 0);
  c.FadeOutStop(0, 1000);
  ASSERT_TRUE(c.IsFadeActive());
  // A name that is not in the archive still returns 0, so callers cannot tell from the result. The
  // running fade is cancelled, and the old buffer stays loaded.
  EXPECT_EQ(c.PlayByName(2, "nothing.ogg", 0), 0);
  EXPECT_FALSE(c.IsFadeActive());
  EXPECT_TRUE(c.Buffer().HasBuffer());
  // A fade in on an absent name still runs and ends.
  c.StopChannel();
  c.FadeInPlay(2, "nothing.ogg", 0, 0, 300);
  EXPECT_TRUE(c.IsFadeActive());
  // Ten frames of 33 ms are 330 ms, enough for the 300 ms fade to end although there is nothing to
  // play.
  Frames(10);
  EXPECT_TRUE(c.Finished());
  EXPECT_EQ(c.Buffer().IsPlaying(), 0);
}

// A voice channel finds names from both voice archives. PlayByName returns 0 either way, so
// IsPlaying is what shows whether a sound was found.
TEST_F(SoundChannelTest, VoiceFromTheSecondArchive) {
  EXPECT_EQ(m_channels.Channel(5)->PlayByName(2, "v_first.ogg", 0), 0);
  EXPECT_EQ(m_channels.IsPlaying(5), 1);
  EXPECT_EQ(m_channels.Channel(6)->PlayByName(2, "v_second.ogg", 0), 0);
  EXPECT_EQ(m_channels.IsPlaying(6), 1);
  EXPECT_EQ(m_channels.Channel(2)->PlayByName(2, "v_second.ogg", 0), 0);  // SE reads no voice archive
  EXPECT_EQ(m_channels.IsPlaying(2), 0);
}

TEST_F(SoundChannelTest, AnSeLowersBothBgmChannelsUntilTheLastStops) {
  m_settings.lowerBgmForVoice = 1;
  m_settings.bgmVolume = 10;
  m_channels.PrepareChannel(0, m_settings);
  m_channels.PrepareChannel(1, m_settings);
  ASSERT_EQ(m_channels.Channel(0)->PlayByName(2, "bgm_a.ogg", 1), 0);
  ASSERT_EQ(m_channels.Channel(1)->PlayByName(2, "bgm_b.ogg", 1), 0);
  m_channels.UpdateBgmDucking(m_settings);
  EXPECT_EQ(CScriptChannels::BgmLowered(), 0);
  // An SE channel triggers the lowering too, although the setting speaks of voice. The music drops
  // by 1400, from -700 to -2100, but not before UpdateBgmDucking runs.
  ASSERT_EQ(m_channels.Channel(3)->PlayByName(2, "hit.ogg", 0), 0);
  m_channels.UpdateBgmDucking(m_settings);
  EXPECT_EQ(CScriptChannels::BgmLowered(), 1);
  EXPECT_EQ(DeviceVolume(m_channels.Channel(0)->Buffer()), -2100);
  EXPECT_EQ(DeviceVolume(m_channels.Channel(1)->Buffer()), -2100);
  // The 250 ms effect stops on its third silent refill.
  Sleep(1600);
  ASSERT_EQ(m_channels.IsPlaying(3), 0);
  m_channels.UpdateBgmDucking(m_settings);
  EXPECT_EQ(CScriptChannels::BgmLowered(), 0);
  EXPECT_EQ(DeviceVolume(m_channels.Channel(0)->Buffer()), -700);
  // Switched off: nothing changes.
  m_settings.lowerBgmForVoice = 0;
  m_channels.Channel(3)->PlayByName(2, "hit.ogg", 0);
  m_channels.UpdateBgmDucking(m_settings);
  EXPECT_EQ(CScriptChannels::BgmLowered(), 0);
}

// A sound that starts while the music fades in: the fade overwrites the lowered volume frame by
// frame, and when it ends the music goes back down while the sound still plays.
TEST_F(SoundChannelTest, MusicFadingInWhileAnSePlaysIsLoweredWhenTheFadeEnds) {
  m_settings.lowerBgmForVoice = 1;
  m_settings.bgmVolume = 10;
  m_channels.PrepareChannel(0, m_settings);
  // This local name hides the fixture's archive pointer of the same name.
  CSoundChannel& bgm = *m_channels.Channel(0);
  bgm.FadeInPlay(2, "bgm_a.ogg", 1, 0, 300);
  // Looped, so that the voice is still playing when the 300 ms fade ends; its quarter second of
  // sound would be over by then.
  ASSERT_EQ(m_channels.Channel(5)->PlayByName(2, "v_first.ogg", 1), 0);
  m_channels.UpdateBgmDucking(m_settings);
  EXPECT_EQ(CScriptChannels::BgmLowered(), 1);
  for (int i = 0; i < 30 && bgm.IsFadeActive(); ++i) {
    Frames(1);
    m_channels.UpdateBgmDucking(m_settings);
  }
  ASSERT_FALSE(bgm.IsFadeActive());
  // The fade ends at the set volume of -700, so one more update has to lower the music again.
  m_channels.UpdateBgmDucking(m_settings);
  EXPECT_EQ(DeviceVolume(bgm.Buffer()), -700 - CScriptChannels::kDuckCentibels);
  m_channels.Channel(5)->StopChannel();
  m_channels.UpdateBgmDucking(m_settings);
  EXPECT_EQ(DeviceVolume(bgm.Buffer()), -700);
}

TEST_F(SoundChannelTest, ApplicationBgmAndInterfaceSounds) {
  CAppSound app;
  app.SetFramework(&m_tasks, nullptr);
  app.SetArchives(bgm, se);
  m_settings.bgmVolume = 10;
  m_settings.seVolume = 20;
  app.PlayBgm("bgm_a.ogg", m_settings);
  EXPECT_EQ(app.Bgm().Buffer().IsPlaying(), 1);
  EXPECT_EQ(DeviceVolume(app.Bgm().Buffer()), -700);
  app.PlayBgm("bgm_b.ogg", m_settings);  // already playing: left alone
  EXPECT_STREQ(app.Bgm().Name(), "bgm_a.ogg");
  // The number becomes a three-digit file name, se002.ogg. Interface sounds are decoded whole
  // instead of streamed.
  app.PlaySystemSound(2, m_settings);
  EXPECT_EQ(app.SystemSe().Buffer().GetKind(), CSoundBuffer::kStatic);
  EXPECT_EQ(app.SystemSe().Buffer().IsPlaying(), 1);
  EXPECT_STREQ(app.SystemSe().Name(), "se002.ogg");
  EXPECT_EQ(DeviceVolume(app.SystemSe().Buffer()), -1400);
  m_settings.seMute = 1;
  app.ApplySettings(m_settings);
  EXPECT_EQ(DeviceVolume(app.SystemSe().Buffer()), -10000);
  // PlayBgm does nothing while music plays, so a change of track needs this stop first.
  app.StopBgm();
  EXPECT_EQ(app.Bgm().Buffer().IsPlaying(), 0);
  app.PlayBgm("bgm_b.ogg", m_settings);
  EXPECT_STREQ(app.Bgm().Name(), "bgm_b.ogg");
  app.Release();
  EXPECT_FALSE(app.Bgm().Buffer().HasBuffer());
}

TEST_F(SoundChannelTest, TogglePauseResumesWithTheStoredLoop) {
  CSoundChannel& c = *m_channels.Channel(0);
  ASSERT_EQ(c.PlayByName(2, "bgm_a.ogg", 1), 0);
  Sleep(100);
  c.TogglePause();
  EXPECT_EQ(c.Buffer().IsPaused(), 1);
  c.TogglePause();
  EXPECT_EQ(c.Buffer().IsPlaying(), 1);
  EXPECT_EQ(c.Buffer().GetLoop(), 1);
  // Stopping keeps the sound loaded, so PlayLoaded can still start it and returns 0. After
  // ReleaseChannel there is nothing left to play, and it returns -1.
  c.StopChannel();
  EXPECT_EQ(c.PlayLoaded(0), 0);  // resumes the paused sound
  c.ReleaseChannel();
  EXPECT_EQ(c.PlayLoaded(0), -1);
}

}  // namespace
