// CSoundBuffer on the clocked device under the virtual clock: creation codes, streaming refills,
// pause and play time, volume and mute, restoration.
#include "audio/sound_buffer.h"

#include <unistd.h>

#include <cmath>
#include <cstring>

#include "sound_test_env.h"

namespace {

// Runs CSoundBuffer against a simulated device whose time moves with Sleep, so refills and stops
// can be checked to the millisecond. A buffer is created through the manager, either decoded whole
// (kind 1) or as a stream (kind 2) whose one-second ring is refilled every 500 ms while it plays.
// The tests compare return codes and cursors, then listen to the captured output by its level
// between two times. The encoded tones are shared by the suite.
class SoundBufferTest : public SoundTestEnv {
 protected:
  static void SetUpTestSuite() {
    // 44100 * 3 / 10 = 13230 frames, 0.3 s, which is shorter than the one-second ring. The 3 s
    // tone below needs several refills.
    tone = new std::vector<int16_t>(fixtures::sine(44100, 2, 44100 * 3 / 10, 440));
    shortOgg = new std::vector<uint8_t>(fixtures::encodeOgg(*tone, 2, 44100));
    longOgg = new std::vector<uint8_t>(fixtures::encodeOgg(fixtures::sine(44100, 2, 44100 * 3, 330), 2, 44100));
  }
  static void TearDownTestSuite() {
    delete tone;
    delete shortOgg;
    delete longOgg;
  }
  int32_t Stream(CSoundBuffer& b, const std::vector<uint8_t>& image) {
    return m_manager.CreateBuffer(&b, image.data(), static_cast<uint32_t>(image.size()), 2);
  }
  static std::vector<int16_t>* tone;
  static std::vector<uint8_t>* shortOgg;
  static std::vector<uint8_t>* longOgg;
};
std::vector<int16_t>* SoundBufferTest::tone;
std::vector<uint8_t>* SoundBufferTest::shortOgg;
std::vector<uint8_t>* SoundBufferTest::longOgg;

TEST_F(SoundBufferTest, ShortStreamStopsOnTheThirdSilentRefill) {
  CSoundBuffer b;
  ASSERT_EQ(Stream(b, *shortOgg), 0);
  EXPECT_EQ(b.GetKind(), CSoundBuffer::kStream);
  EXPECT_EQ(b.GetBufferSize(), 44100u * 4);
  ASSERT_EQ(b.Play(0), 0);
  // Creation has already put the tone and 0.7 s of silence into the ring, so the refills at 500,
  // 1000 and 1500 ms find nothing more to decode. At 1499 ms two of them are counted, and the
  // third stops the buffer and clears the count.
  Sleep(1499);
  EXPECT_EQ(b.IsPlaying(), 1);
  EXPECT_EQ(b.GetSilenceCount(), 2);
  Sleep(1);
  EXPECT_EQ(b.IsPlaying(), 0);
  EXPECT_EQ(b.GetSilenceCount(), 0);
  Sleep(500);
  const auto out = Capture();
  // The tone, exactly as decoded, then silence.
  COggVorbis ogg;
  ASSERT_EQ(ogg.Open(shortOgg->data(), static_cast<uint32_t>(shortOgg->size())), 0);
  std::vector<int16_t> decoded(ogg.GetTotalBytes() / 2);
  ogg.CopyPcm(reinterpret_cast<uint8_t*>(decoded.data()), ogg.GetTotalBytes(), 0);
  ASSERT_GE(out.size(), 44100u * 2 * 2);
  EXPECT_EQ(0, std::memcmp(out.data(), decoded.data(), decoded.size() * 2));
  EXPECT_EQ(RmsBetween(out, 310, 2000), 0);
}

// The loop flag arrives with Play, after creation has filled the first second without looping.
// That silence is heard once from 300 to 1000 ms, and the refills after it wrap around the sound.
TEST_F(SoundBufferTest, LoopingShortStreamPlaysTheCreationSilenceOnce) {
  CSoundBuffer b;
  ASSERT_EQ(Stream(b, *shortOgg), 0);
  ASSERT_EQ(b.Play(1), 0);
  Sleep(3000);
  EXPECT_EQ(b.IsPlaying(), 1);
  const auto out = Capture();
  EXPECT_GT(RmsBetween(out, 0, 290), 5000);
  EXPECT_EQ(RmsBetween(out, 310, 990), 0);
  EXPECT_GT(RmsBetween(out, 1000, 1290), 5000);
  EXPECT_GT(RmsBetween(out, 1300, 2900), 5000);  // looped without the silence again
}

TEST_F(SoundBufferTest, PauseKeepsPositionAndPlayTime) {
  CSoundBuffer b;
  ASSERT_EQ(Stream(b, *longOgg), 0);
  EXPECT_EQ(b.GetPlayTime(), 0u);
  ASSERT_EQ(b.Play(0), 0);
  EXPECT_EQ(b.Play(1), 2);  // already playing: nothing changes, not even the loop flag
  EXPECT_EQ(b.GetLoop(), 0);
  Sleep(300);
  EXPECT_EQ(b.Pause(), 0);
  EXPECT_EQ(b.Pause(), 1);
  EXPECT_EQ(b.GetPlayTime(), 300u);
  Sleep(1000);
  EXPECT_EQ(b.GetPlayTime(), 300u);
  // A paused stream refuses the refill with 13, so the decoder does not run ahead of the held
  // position.
  EXPECT_EQ(b.ReadStream(), 13);
  ASSERT_EQ(b.Play(0), 0);
  Sleep(200);
  EXPECT_EQ(b.GetPlayTime(), 500u);
  // The 3 s of sound end at 4000 ms on the clock: 300 ms before the pause, 1000 ms paused and 2700
  // ms after it. The remaining time lets the silent refills stop the buffer.
  Sleep(4000);
  EXPECT_EQ(b.IsPlaying(), 0);
  const auto out = Capture();
  EXPECT_GT(RmsBetween(out, 10, 290), 5000);
  EXPECT_EQ(RmsBetween(out, 305, 1295), 0);  // the pause
  EXPECT_GT(RmsBetween(out, 1300, 3900), 5000);  // resumed: the rest of the 3 s
}

TEST_F(SoundBufferTest, EqualCursorsRefillTheWholeRing) {
  CSoundBuffer b;
  ASSERT_EQ(Stream(b, *longOgg), 0);
  ASSERT_EQ(b.Play(0), 0);
  Sleep(500);  // the first refill: write cursor = play cursor
  const uint32_t cursor = b.GetWriteCursor();
  ASSERT_GT(cursor, 0u);
  uint32_t play = 0, write = 0;
  b.DeviceBuffer()->GetCurrentPosition(&play, &write);
  ASSERT_EQ(play, cursor);
  // The clock has not moved since the timer's refill, so both cursors are equal. This must count
  // as a full ring to fill and not as nothing to do; advancing by the ring size wraps to the same
  // offset.
  EXPECT_EQ(b.ReadStream(), 1);
  EXPECT_EQ(b.GetWriteCursor(), cursor);  // advanced by exactly the ring size
}

TEST_F(SoundBufferTest, StopRewindsAndPrimes) {
  CSoundBuffer b;
  ASSERT_EQ(Stream(b, *longOgg), 0);
  ASSERT_EQ(b.Play(0), 0);
  Sleep(1700);
  b.Stop();
  EXPECT_EQ(b.IsPlaying(), 0);
  EXPECT_EQ(b.GetPlayTime(), 0u);
  EXPECT_EQ(b.TimerId(), 0u);
  // 1700 ms of sound and 300 ms of silence put the second start at exactly 2000 ms in the capture.
  Sleep(300);
  ASSERT_EQ(b.Play(0), 0);
  Sleep(700);
  const auto out = Capture();
  // Sample index of 2000 ms: 2000 * 44.1 frames * 2 channels = 176400. The comparison covers 88200
  // bytes, half a second, and holds only if Stop went back to the beginning and refilled the ring.
  const size_t start = 2000 * 441 / 10 * 2;
  ASSERT_GT(out.size(), start + 44100);
  EXPECT_EQ(0, std::memcmp(out.data(), out.data() + start, 44100 * 2));
}

TEST_F(SoundBufferTest, VolumeRefusalsAndMute) {
  CSoundBuffer b;
  EXPECT_EQ(b.SetVolume(-100), 0);  // no buffer: stored
  ASSERT_EQ(Stream(b, *longOgg), 0);
  int32_t v = 0;
  EXPECT_EQ(b.SetVolume(-1234), 0);
  b.DeviceBuffer()->GetVolume(&v);
  EXPECT_EQ(v, -1234);
  // The range is -10000 to 0. A value outside it returns 1 and leaves the stored -1234 in place.
  EXPECT_EQ(b.SetVolume(1), 1);
  EXPECT_EQ(b.SetVolume(-10001), 1);
  EXPECT_EQ(b.GetVolume(), -1234);
  b.SetMute(1);
  b.DeviceBuffer()->GetVolume(&v);
  EXPECT_EQ(v, -10000);
  // While muted a new volume is accepted and stored, but the device stays at -10000 until the mute
  // is lifted.
  EXPECT_EQ(b.SetVolume(-500), 0);
  b.DeviceBuffer()->GetVolume(&v);
  EXPECT_EQ(v, -10000);
  b.SetMute(0);
  b.DeviceBuffer()->GetVolume(&v);
  EXPECT_EQ(v, -500);
  // -2000 is a tenth of the amplitude.
  b.SetVolume(-2000);
  ASSERT_EQ(b.Play(1), 0);
  Sleep(250);
  const auto out = Capture();
  // Volumes are hundredths of a decibel: 10^(-2000 / 2000) = 0.1, so the peak of 12000 becomes
  // 1200 and the RMS about 849.
  EXPECT_NEAR(RmsBetween(out, 10, 240), 1200 / std::sqrt(2.0), 30);
}

TEST_F(SoundBufferTest, StaticCreationCodes) {
  const auto pcm16 = fixtures::pcmWave16(*tone, 2, 44100);
  auto noFmt = pcm16;
  std::memcpy(noFmt.data() + 12, "xxxx", 4);
  auto noData = pcm16;
  std::memcpy(noData.data() + 36, "xxxx", 4);
  auto unknownTag = pcm16;
  // Low byte first, so the format tag reads 0x1234, which is refused with 6.
  unknownTag[20] = 0x34, unknownTag[21] = 0x12;
  const auto empty = fixtures::pcmWave({}, 2, 44100, 16);
  // Bytes with neither a RIFF nor an OggS signature get the codes ParseMp3Image gives: 7 for 1000
  // bytes without a frame sync, 5 for 50 bytes, which is too short.
  std::vector<uint8_t> junk(1000, 0x41);
  std::vector<uint8_t> tiny(50, 0x41);
  const auto mp3 = fixtures::encodeMp3(*tone, 2, 44100);
  std::vector<uint8_t> id3mp3 = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
  id3mp3.resize(30, 0);
  id3mp3.insert(id3mp3.end(), mp3.begin(), mp3.end());
  const auto ima = fixtures::encodeWave(*tone, 2, 44100, "ima");
  const auto pcm8 = fixtures::pcmWave(std::vector<uint8_t>(8000, 200), 1, 8000, 8);
  struct Case {
    const char* name;
    const std::vector<uint8_t>* image;
    int32_t code;
  } cases[] = {
      {"pcm16", &pcm16, 0}, {"pcm8", &pcm8, 0},   {"ogg", shortOgg, 0},   {"mp3", &mp3, 0},
      {"id3", &id3mp3, 0},  {"ima", &ima, 0},     {"noFmt", &noFmt, 4},   {"noData", &noData, 5},
      {"tag", &unknownTag, 6}, {"empty", &empty, 7}, {"junk", &junk, 7}, {"tiny", &tiny, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSoundBuffer b;
    EXPECT_EQ(m_manager.CreateBuffer(&b, c.image->data(), static_cast<uint32_t>(c.image->size()), 1), c.code);
    // A failed creation must leave no buffer and no kind behind, whatever its code.
    EXPECT_EQ(b.HasBuffer(), c.code == 0);
    EXPECT_EQ(b.GetKind(), c.code == 0 ? CSoundBuffer::kStatic : CSoundBuffer::kNone);
  }
  CSoundBuffer b;
  // As a stream the same junk gives a plain 1 instead of the 7 of static creation. The object
  // stays usable, as the next call shows.
  EXPECT_EQ(m_manager.CreateBuffer(&b, junk.data(), 1000, 2), 1);
  // A sound shorter than the stream ring streams as well (0.3 s of MP3).
  EXPECT_EQ(m_manager.CreateBuffer(&b, mp3.data(), static_cast<uint32_t>(mp3.size()), 2), 0);
  EXPECT_EQ(b.GetKind(), CSoundBuffer::kStream);
  CSoundBuffer neither;
  // Kind 0 asks for neither form: the call succeeds but creates nothing, so a result of 0 does not
  // by itself mean there is a buffer.
  EXPECT_EQ(m_manager.CreateBuffer(&neither, mp3.data(), static_cast<uint32_t>(mp3.size()), 0), 0);
  EXPECT_FALSE(neither.HasBuffer());
}

TEST_F(SoundBufferTest, StaticBufferPlaysOnceOrLoops) {
  const auto pcm16 = fixtures::pcmWave16(*tone, 2, 44100);
  CSoundBuffer once, looped;
  ASSERT_EQ(m_manager.CreateBuffer(&once, pcm16.data(), static_cast<uint32_t>(pcm16.size()), 1), 0);
  ASSERT_EQ(once.Play(0), 0);
  // The sound lasts 300 ms, so 299 and 301 ms lie on either side of its end. The looping buffer
  // then starts at 301 ms in the same capture.
  Sleep(299);
  EXPECT_EQ(once.IsPlaying(), 1);
  Sleep(2);
  EXPECT_EQ(once.IsPlaying(), 0);
  ASSERT_EQ(m_manager.CreateBuffer(&looped, pcm16.data(), static_cast<uint32_t>(pcm16.size()), 1), 0);
  ASSERT_EQ(looped.Play(1), 0);
  Sleep(1000);
  EXPECT_EQ(looped.IsPlaying(), 1);
  const auto out = Capture();
  EXPECT_EQ(0, std::memcmp(out.data(), tone->data(), tone->size() * 2));
  EXPECT_GT(RmsBetween(out, 400, 1290), 5000);
}

TEST_F(SoundBufferTest, StreamListAndRestoration) {
  CSoundBuffer a, s;
  // Registrations is a running total that earlier tests have already raised, so it is compared
  // with its value here. StreamCount is the number listed now.
  const uint32_t before = CSoundManager::Registrations();
  ASSERT_EQ(Stream(a, *longOgg), 0);
  EXPECT_EQ(CSoundManager::StreamCount(), 1u);
  ASSERT_EQ(Stream(a, *longOgg), 0);  // re-creation unlists first
  EXPECT_EQ(CSoundManager::StreamCount(), 1u);
  EXPECT_EQ(CSoundManager::Registrations(), before + 2);
  // A lost stream is released by the activation; its refills then report 15.
  ASSERT_EQ(a.Play(1), 0);
  a.DeviceBuffer()->MarkLost();
  m_manager.EventProc(WM_ACTIVATEAPP, 1);
  EXPECT_FALSE(a.HasBuffer());
  EXPECT_EQ(a.ReadStream(), 15);
  // Time passes while the stream has no buffer, and the release after it must still take the
  // stream off the list.
  Sleep(1000);
  a.ReleaseBuffer();
  EXPECT_EQ(CSoundManager::StreamCount(), 0u);
  // A static buffer from memory has no path: restoring drops it.
  const auto pcm16 = fixtures::pcmWave16(*tone, 2, 44100);
  ASSERT_EQ(m_manager.CreateBuffer(&s, pcm16.data(), static_cast<uint32_t>(pcm16.size()), 1), 0);
  s.DeviceBuffer()->MarkLost();
  // This call finds the loss: it returns 0 although nothing plays, and the buffer is gone. The
  // next Play then reports 1.
  EXPECT_EQ(s.Play(0), 0);
  EXPECT_FALSE(s.HasBuffer());
  EXPECT_EQ(s.Play(0), 1);
  // From a file it comes back.
  const auto path = std::filesystem::temp_directory_path() / ("tsumugi_restore_test_" + std::to_string(::getpid()) + ".wav");
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(pcm16.data(), 1, pcm16.size(), f);
    std::fclose(f);
  }
  ASSERT_EQ(s.CreateFromFile(CSoundManager::GetDevice(), path), 0);
  s.DeviceBuffer()->MarkLost();
  EXPECT_EQ(s.RestoreLost(), 0);
  EXPECT_TRUE(s.HasBuffer());
  EXPECT_EQ(s.CreateFromFile(CSoundManager::GetDevice(), path.string() + ".missing"), 1);
  std::filesystem::remove(path);
}

TEST(SoundManagerSilent, WithoutInitEverythingIsRefused) {
  // The device belongs to the class and not to one manager, so one left by an earlier test would
  // defeat the check. Without a device, creation, Play and Pause return 1 and a refill returns 15.
  CSoundManager::ReleaseDevice();
  CSoundManager m;
  CSoundBuffer b;
  const uint8_t data[4] = {};
  EXPECT_EQ(m.CreateBuffer(&b, data, 4, 1), 1);
  EXPECT_EQ(m.CreateBuffer(&b, data, 4, 2), 1);
  EXPECT_EQ(b.Play(0), 1);
  EXPECT_EQ(b.Pause(), 1);
  EXPECT_EQ(b.IsPlaying(), 0);
  EXPECT_EQ(b.ReadStream(), 15);
}

}  // namespace
