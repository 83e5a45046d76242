// Script sound commands on real channels: SndPlay loop and BUF, voices during skip, SndStop
// with FADES and the wait, and the channels after a load.
#include "script/sound_commands.h"

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "platform/clock.h"
#include "script_fixture.h"
#include "sound_fixtures.h"

namespace {

using script_test::Engine;

// Sound commands run here through the parser, the executor and real channels. Step parses one
// statement, and for the sound class lets CScriptSound act on CScriptChannels and return how long
// the script must wait. Sounds come from archives written to a temporary folder, and time passes
// through Sleep on a virtual clock. Fades advance in the task list, so a case that follows one
// must call RunFrame after each Sleep.
class TestHost : public WithScriptSound<script_test::RecordingHost> {};

// Members are built in the order declared and destroyed in reverse: m_sound needs m_channels to
// exist first, and the game data goes before the host it points to.
class ScriptSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setClock(platform::makeVirtualClock(5000));
    platform::setSoundOutputOptions({platform::SoundOutputKind::Clocked, {}});
    // Called on the class and not on the manager, so a device left by an earlier case is dropped
    // before Init opens one with the options set above.
    CSoundManager::ReleaseDevice();
    ASSERT_EQ(m_manager.Init(nullptr), 0);
    // 22050 * 3 samples at 22050 Hz make a tone of three seconds.
    const auto tone = fixtures::encodeOgg(fixtures::sine(22050, 1, 22050 * 3, 440), 1, 22050);
    // Uses EXPECT because a failing ASSERT returns without a value, which a lambda that returns an
    // archive cannot do.
    auto write = [&](const char* file, std::vector<ArchiveInput> members) {
      std::vector<uint8_t> bytes;
      EXPECT_TRUE(BuildArchive(members, false, "", bytes));
      const auto path = m_folder.path() / file;
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before Open reads it.
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      auto a = std::make_unique<CArchive>();
      EXPECT_EQ(a->Open(path.string()), 1);
      return a;
    };
    m_bgm = write("bgm.arc", {{"theme.ogg", tone}});
    m_se = write("se.arc", {{"door.ogg", tone}});
    m_voice = write("voice.arc", {{"v001.ogg", tone}});
    m_channels.SetFramework(&m_tasks, nullptr);
    // Raw pointers are passed; the fixture's unique_ptr members keep the archives alive.
    m_channels.SetArchives(m_bgm.get(), m_se.get(), m_voice.get(), nullptr);
    m_host.SetScriptSound(&m_sound);
    // Replaces the host the Engine installed for itself, so skipping must be set on m_host and not
    // on e.host.
    e.data->SetHost(&m_host);
  }
  void TearDown() override {
    // Channels are released while the task list and the device still exist.
    m_channels.ReleaseAll();
    m_tasks.UnlinkAll();
    CSoundManager::ReleaseDevice();
  }
  // Parses one statement and runs the executor's part for class 9.
  uint32_t Step() {
    const ParseClass c = e.Step();
    // The result is the wait in milliseconds, 0 for statements of other classes.
    return c == kParseSound ? m_sound.Execute(*e.data, m_host.skipping) : 0;
  }

  script_test::TempFolder m_folder;
  CSoundManager m_manager;
  std::unique_ptr<CArchive> m_bgm, m_se, m_voice;
  CTaskList m_tasks;
  CScriptChannels m_channels;
  CScriptSound m_sound{m_channels};
  TestHost m_host;
  Engine e;
};

TEST_F(ScriptSoundTest, LoopingBgmIsRecordedAndComesBackAfterALoad) {
  e.data->systemData.bgmVolume = 10;
  e.Script("<SndPlay bgm01, theme.ogg, loop>");
  Step();
  EXPECT_EQ(m_channels.IsPlaying(0), 1);
  EXPECT_EQ(m_channels.Buffer(0)->GetLoop(), 1);
  // A setting of 10 gives -700, 70 for each step; a later case has 20 and -1400.
  EXPECT_EQ(m_channels.Buffer(0)->GetVolume(), -700);
  const SoundChannelRecord& r = e.data->saveImage.channels[0];
  EXPECT_STREQ(r.name, "theme.ogg");
  EXPECT_EQ(r.resume, 1);
  EXPECT_EQ(r.loop, 1);
  // A load: the recorded channel plays again, looping; a record without resume only loads.
  std::strcpy(e.data->saveImage.channels[2].name, "door.ogg");
  // Channel 2 has just been given a name but no resume flag, so it tells loading apart from
  // playing.
  m_sound.RestoreChannels(*e.data);
  EXPECT_EQ(m_channels.IsPlaying(0), 1);
  EXPECT_EQ(m_channels.Buffer(0)->GetLoop(), 1);
  EXPECT_EQ(m_channels.IsPlaying(2), 0);
  EXPECT_TRUE(m_channels.Buffer(2)->HasBuffer());
  Sleep(5000);
  EXPECT_EQ(m_channels.IsPlaying(0), 1);  // 3 s of music, still going after 5 s
}

TEST_F(ScriptSoundTest, LoadedEffectPlaysWithBuf) {
  e.Script("<SndLoad se01, door.ogg><SndPlay se01, BUF>");
  Step();
  EXPECT_EQ(m_channels.IsPlaying(2), 0);
  EXPECT_TRUE(m_channels.Buffer(2)->HasBuffer());
  Step();
  EXPECT_EQ(m_channels.IsPlaying(2), 1);
  EXPECT_STREQ(e.data->saveImage.channels[2].name, "door.ogg");
}

TEST_F(ScriptSoundTest, VoiceDuringSkipIsRecordedNotPlayed) {
  m_host.skipping = true;
  e.Script("<SndPlay voice01, v001.ogg>");
  // Calls the parser directly to see the class; the fixture's Step would hide it behind a wait of
  // 0.
  EXPECT_EQ(e.Step(), kParseError);
  EXPECT_EQ(m_channels.IsPlaying(5), 0);
  EXPECT_STREQ(e.data->saveImage.windows[e.data->CurrentWindow()].voices[5], "v001.ogg");
  m_host.skipping = false;
  e.Script("<SndPlay voice01, v001.ogg>");
  Step();
  EXPECT_EQ(m_channels.IsPlaying(5), 1);
}

TEST_F(ScriptSoundTest, FadesStopWaitsAndFadeDoesNot) {
  e.Script("<SndPlay bgm01, theme.ogg, loop><SndStop bgm01, FADES, 2000>"
           "<SndPlay bgm02, theme.ogg, loop><SndStop bgm02, FADE, 2000>");
  Step();
  // FADES hands its fade time back as the wait.
  EXPECT_EQ(Step(), 2000u);
  EXPECT_TRUE(m_channels.Channel(0)->IsFadeActive());
  EXPECT_EQ(e.data->saveImage.channels[0].resume, 0);
  Step();
  // FADE starts the same kind of fade but asks for no wait.
  EXPECT_EQ(Step(), 0u);
  EXPECT_TRUE(m_channels.Channel(1)->IsFadeActive());
  // 70 frames of 33 ms are 2310 ms, enough for both fades of 2000 ms to end and pause their
  // buffers.
  for (int i = 0; i < 70; ++i) {
    Sleep(33);
    m_tasks.RunFrame();
  }
  EXPECT_EQ(m_channels.Buffer(0)->IsPaused(), 1);
  EXPECT_EQ(m_channels.Buffer(1)->IsPaused(), 1);
  // While skipping, FADES does not make the script wait.
  m_host.skipping = true;
  e.Script("<SndPlay bgm01, theme.ogg, loop, LEFT, FADES, 1500>");
  EXPECT_EQ(Step(), 0u);
}

TEST_F(ScriptSoundTest, SettingsDuringAFadeKeepTheFadeGoing) {
  e.Script("<SndPlay bgm01, theme.ogg, loop, LEFT, FADE, 1000>");
  Step();
  CSoundChannel& c = *m_channels.Channel(0);
  ASSERT_TRUE(c.IsFadeActive());
  int32_t v = 0;
  m_channels.Buffer(0)->DeviceBuffer()->GetVolume(&v);
  EXPECT_EQ(v, -5000);  // the executor's settings pass does not jump to full volume
  e.data->systemData.bgmVolume = 20;
  m_sound.ApplySoundSettings(e.data->systemData);
  // The new setting changes the volume the fade is heading for, while the device keeps the value
  // the fade has reached.
  EXPECT_EQ(c.ChannelVolume(), -1400);
  // 40 frames of 33 ms are 1320 ms, past the end of the 1000 ms fade, which must stop at the new
  // -1400 and not at full volume.
  for (int i = 0; i < 40; ++i) {
    Sleep(33);
    m_tasks.RunFrame();
  }
  EXPECT_TRUE(c.Finished());
  m_channels.Buffer(0)->DeviceBuffer()->GetVolume(&v);
  EXPECT_EQ(v, -1400);
}

}  // namespace
