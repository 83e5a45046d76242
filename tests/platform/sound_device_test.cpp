// The sound device: formats, resampling, gain, cursors, Lock regions, loss, and the outputs
// (clocked with WAV capture, SDL on its dummy driver).
#include "platform/sound_device.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/clock.h"
#include "platform/sound_mixer.h"
#include "sound_fixtures.h"

namespace {

using namespace platform;

// Checks the sound device from buffer creation to mixed samples. The fixture's tests put known
// samples into buffers through Lock and Unlock, pull frames out of the mixer by hand and compare
// values, cursors and status. The output tests let time drive the mixing instead: the virtual
// clock with a WAV capture, the real clock with no audio driver, and SDL's own thread. The clock
// is process-wide and SDL reads its driver from the environment, so both are set before a device
// is made.
WaveFormat pcm(uint16_t channels, uint32_t rate, uint16_t bits) {
  WaveFormat f;
  f.formatTag = kWaveFormatPcm;
  f.channels = channels;
  f.samplesPerSec = rate;
  f.bitsPerSample = bits;
  f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
  f.avgBytesPerSec = f.blockAlign * rate;
  return f;
}

class SoundDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock must be in place before the device is made. Virtual time stands still here, so
    // only the tests' own Mix calls move the buffers on.
    setClock(makeVirtualClock(100));
    int32_t r = -1;
    // The result starts at -1, so kDsOk proves that the call wrote it.
    m_device = makeSoundDevice({SoundOutputKind::Clocked, {}}, &r);
    ASSERT_EQ(r, kDsOk);
  }
  std::unique_ptr<SoundBuffer> Make(const WaveFormat& f, const void* data, uint32_t bytes) {
    SoundBufferDesc desc;
    desc.flags = 0x8080;
    desc.bufferBytes = bytes;
    desc.format = &f;
    std::unique_ptr<SoundBuffer> b;
    EXPECT_EQ(m_device->CreateSoundBuffer(desc, &b), kDsOk);
    // EXPECT does not stop the function, so a failed creation has to leave before the null buffer
    // is used.
    if (!b) return b;
    void *p1, *p2;
    uint32_t n1, n2;
    // A lock from offset 0 over the full length does not wrap, so all the data goes into the first
    // region and the second needs no copy.
    EXPECT_EQ(b->Lock(0, bytes, &p1, &n1, &p2, &n2, 0), kDsOk);
    std::memcpy(p1, data, n1);
    EXPECT_EQ(b->Unlock(p1, n1, p2, n2), kDsOk);
    return b;
  }
  // Pulls frames straight from the mixer as interleaved stereo, two samples each. Every call moves
  // the playing buffers forward, so successive calls hear successive parts.
  std::vector<int16_t> Mix(uint32_t frames) {
    std::vector<int16_t> out(frames * 2);
    m_device->Mixer().Mix(out.data(), frames);
    return out;
  }
  std::unique_ptr<SoundDevice> m_device;
};

TEST_F(SoundDeviceTest, RefusedFormatsAndSizes) {
  struct Case {
    WaveFormat format;
    uint32_t bytes;
    int32_t result;
  } cases[] = {
      {pcm(2, 44100, 16), 4, kDsOk},
      {pcm(1, 8000, 8), 1, kDsOk},
      {pcm(2, 44100, 24), 600, kDsErrBadFormat},
      {pcm(3, 44100, 16), 600, kDsErrBadFormat},
      {pcm(1, 500, 16), 600, kDsErrBadFormat},
      {pcm(2, 44100, 16), 3, kDsErrInvalidParam},
  };
  // The 600 bytes are whole blocks in each of the refused formats, so the format alone is to blame
  // there. The 3 bytes in the last case are not a multiple of the 4-byte block and give the other
  // error.
  for (const Case& c : cases) {
    SoundBufferDesc desc;
    desc.bufferBytes = c.bytes;
    desc.format = &c.format;
    std::unique_ptr<SoundBuffer> b;
    EXPECT_EQ(m_device->CreateSoundBuffer(desc, &b), c.result);
    EXPECT_EQ(b != nullptr, c.result == kDsOk);
  }
  WaveFormat adpcm = pcm(1, 22050, 4);
  adpcm.formatTag = kWaveFormatImaAdpcm;
  SoundBufferDesc desc;
  desc.bufferBytes = 100;
  desc.format = &adpcm;
  std::unique_ptr<SoundBuffer> b;
  EXPECT_EQ(m_device->CreateSoundBuffer(desc, &b), kDsErrBadFormat);
  // The format is still the refused one, yet the error changes: a wrong descriptor size is
  // reported ahead of a bad format.
  desc.size = 20;
  EXPECT_EQ(m_device->CreateSoundBuffer(desc, &b), kDsErrInvalidParam);
  EXPECT_EQ(m_device->SetPrimaryFormat(pcm(2, 44100, 16)), kDsOk);
  EXPECT_EQ(m_device->SetPrimaryFormat(pcm(2, 48000, 16)), kDsErrBadFormat);
}

TEST_F(SoundDeviceTest, NativeFormatMixesExactlyAndStopsAtTheEnd) {
  const auto tone = fixtures::sine(44100, 2, 1000, 1000);
  auto b = Make(pcm(2, 44100, 16), tone.data(), 4000);
  ASSERT_EQ(b->Play(0), kDsOk);
  uint32_t status = 0;
  b->GetStatus(&status);
  EXPECT_EQ(status, kDsbStatusPlaying);
  // Asks for 1500 frames from a buffer of 1000. The first 4000 bytes must match the source bit for
  // bit, and the other 500 frames, from sample 2000 on, must be silence.
  const auto out = Mix(1500);
  EXPECT_EQ(0, std::memcmp(out.data(), tone.data(), 4000));
  for (size_t i = 2000; i < out.size(); ++i) ASSERT_EQ(out[i], 0);
  b->GetStatus(&status);
  EXPECT_EQ(status, 0u);
  uint32_t play = 1, write = 1;
  b->GetCurrentPosition(&play, &write);
  // A buffer that plays to its end goes back to 0, unlike one that is stopped midway.
  EXPECT_EQ(play, 0u);
  EXPECT_EQ(write, 0u);
}

TEST_F(SoundDeviceTest, LowerRatesAreResampledAtTheirPitch) {
  // 22,050 Hz mono at 441 Hz: 100 samples a period there, 100 frames a period after resampling.
  const auto tone = fixtures::sine(22050, 1, 22050, 441);
  auto b = Make(pcm(1, 22050, 16), tone.data(), 44100);
  ASSERT_EQ(b->Play(kDsbPlayLooping), kDsOk);
  const auto out = Mix(44100);
  int crossings = 0;
  for (size_t i = 2; i < out.size(); i += 2)
    if ((out[i - 2] < 0) != (out[i] < 0)) ++crossings;
  // A tone crosses zero twice a period, so one second of 441 Hz gives 882 crossings. A wrong
  // resampling step would change the pitch and so this count.
  EXPECT_NEAR(crossings, 2 * 441, 2);
  // A sine's mean level is its peak over the square root of two: 12000 gives about 8485.
  EXPECT_NEAR(fixtures::rms(out), 12000 / std::sqrt(2.0), 50);
  for (size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]);  // mono on both sides
  // A null pointer is accepted here and must do no harm.
  b->GetStatus(nullptr);
  uint32_t status = 0;
  b->GetStatus(&status);
  EXPECT_EQ(status, kDsbStatusPlaying | kDsbStatusLooping);
}

TEST_F(SoundDeviceTest, EightBitAndGainAndClipping) {
  // Eight-bit samples are unsigned around 128: 0xC0 is 192, and (192 - 128) * 256 = 16384.
  const std::vector<uint8_t> eight(1000, 0xC0);  // +64 → 16384
  auto a = Make(pcm(1, 44100, 8), eight.data(), 1000);
  a->Play(kDsbPlayLooping);
  EXPECT_EQ(Mix(10)[0], 16384);
  struct Case {
    int32_t volume;
    int16_t expected;
  } cases[] = {{0, 16384}, {-600, 8212}, {-2000, 1638}, {-10000, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(a->SetVolume(c.volume), kDsOk);
    EXPECT_NEAR(Mix(10)[4], c.expected, 2) << c.volume;
  }
  EXPECT_EQ(a->SetVolume(1), kDsErrInvalidParam);
  EXPECT_EQ(a->SetVolume(-10001), kDsErrInvalidParam);
  // The two refused values must leave the last accepted volume in place.
  int32_t v = 0;
  a->GetVolume(&v);
  EXPECT_EQ(v, -10000);
  // Three loud buffers clip at full scale instead of wrapping.
  a->SetVolume(0);
  auto b = Make(pcm(1, 44100, 8), eight.data(), 1000);
  auto c = Make(pcm(1, 44100, 8), eight.data(), 1000);
  b->Play(kDsbPlayLooping);
  c->Play(kDsbPlayLooping);
  // The sum would be 3 * 16384 = 49152, beyond what 16 bits can hold.
  EXPECT_EQ(Mix(10)[0], 32767);
}

TEST_F(SoundDeviceTest, LockWrapsIntoTwoRegionsAndCursorsMove) {
  std::vector<int16_t> zeros(2000, 0);
  auto b = Make(pcm(2, 44100, 16), zeros.data(), 4000);
  void *p1, *p2;
  uint32_t n1, n2;
  // From 3000 there are 1000 bytes to the end of the 4000; the other 1000 go on from offset 0 as
  // the second region.
  ASSERT_EQ(b->Lock(3000, 2000, &p1, &n1, &p2, &n2, 0), kDsOk);
  EXPECT_EQ(n1, 1000u);
  EXPECT_EQ(n2, 1000u);
  EXPECT_EQ(b->Lock(0, 4, &p1, &n1, &p2, &n2, 0), kDsErrInvalidParam);  // already locked
  std::memset(p1, 0x11, n1);
  std::memset(p2, 0x22, n2);
  ASSERT_EQ(b->Unlock(p1, n1, p2, n2), kDsOk);
  // The offset must lie inside the buffer, so one equal to its size is refused, as is a length of
  // one byte too many.
  EXPECT_EQ(b->Lock(4000, 4, &p1, &n1, &p2, &n2, 0), kDsErrInvalidParam);
  EXPECT_EQ(b->Lock(0, 4001, &p1, &n1, &p2, &n2, 0), kDsErrInvalidParam);
  // With this flag the byte count of 0 is ignored and the full size comes back.
  ASSERT_EQ(b->Lock(0, 0, &p1, &n1, &p2, &n2, kDsbLockEntireBuffer), kDsOk);
  EXPECT_EQ(n1, 4000u);
  // The second region landed at the start and the first at the tail. Byte 2999, just before the
  // locked range, keeps its old 0.
  EXPECT_EQ(static_cast<uint8_t*>(p1)[0], 0x22);
  EXPECT_EQ(static_cast<uint8_t*>(p1)[3999], 0x11);
  EXPECT_EQ(static_cast<uint8_t*>(p1)[2999], 0);
  b->Unlock(p1, n1, p2, n2);
  b->Play(kDsbPlayLooping);
  Mix(300);
  uint32_t play = 0, write = 0;
  b->GetCurrentPosition(&play, &write);
  // 300 frames of 4 bytes.
  EXPECT_EQ(play, 1200u);
  // While playing, the write cursor runs 441 frames, or 10 ms, ahead: 1200 + 1764 = 2964. The
  // modulo covers a wrap at the end of the buffer.
  EXPECT_EQ(write, (1200u + 441 * 4) % 4000);
  b->Stop();
  b->GetCurrentPosition(&play, &write);
  EXPECT_EQ(play, 1200u);  // stop keeps the position
  EXPECT_EQ(write, 1200u);
  EXPECT_EQ(b->SetCurrentPosition(4002), kDsErrInvalidParam);
  // A position inside a block is rounded down to the block's start: 2003 becomes 2000.
  EXPECT_EQ(b->SetCurrentPosition(2003), kDsOk);
  b->GetCurrentPosition(&play, nullptr);
  EXPECT_EQ(play, 2000u);
}

TEST_F(SoundDeviceTest, LostBuffersRefuseUntilRestored) {
  std::vector<int16_t> tone(2000, 1000);
  auto b = Make(pcm(2, 44100, 16), tone.data(), 4000);
  b->Play(kDsbPlayLooping);
  b->MarkLost();
  uint32_t status = 0;
  b->GetStatus(&status);
  // Losing the buffer also clears the playing and looping flags.
  EXPECT_EQ(status, kDsbStatusBufferLost);
  EXPECT_EQ(Mix(10)[0], 0);
  EXPECT_EQ(b->Play(0), kDsErrBufferLost);
  void *p1, *p2;
  uint32_t n1, n2;
  EXPECT_EQ(b->Lock(0, 4, &p1, &n1, &p2, &n2, 0), kDsErrBufferLost);
  EXPECT_EQ(b->Restore(), kDsOk);
  EXPECT_EQ(b->Play(0), kDsOk);
  // The samples come back without being written again, so Restore here keeps the contents.
  EXPECT_EQ(Mix(10)[0], 1000);
}

TEST(SoundOutputs, ClockedOutputRecordsExactlyTheTimeThatPassed) {
  setClock(makeVirtualClock(7));
  // The process id keeps test runs at the same time from writing to one file.
  const auto path = std::filesystem::temp_directory_path() / ("tsumugi_sound_device_capture_" + std::to_string(::getpid()) + ".wav");
  {
    // The buffer and the device are destroyed at the end of this scope, before the capture is read
    // back.
    int32_t r = -1;
    auto device = makeSoundDevice({SoundOutputKind::Clocked, path}, &r);
    ASSERT_EQ(r, kDsOk);
    // 0xFF is 127 above the middle, or 32512 in 16 bits, which explains the bound of 30000 below.
    std::vector<uint8_t> loud(400, 0xFF);
    WaveFormat f = pcm(1, 8000, 8);
    SoundBufferDesc desc;
    desc.bufferBytes = 400;
    desc.format = &f;
    std::unique_ptr<SoundBuffer> b;
    ASSERT_EQ(device->CreateSoundBuffer(desc, &b), kDsOk);
    void *p1, *p2;
    uint32_t n1, n2;
    b->Lock(0, 400, &p1, &n1, &p2, &n2, 0);
    std::memcpy(p1, loud.data(), 400);
    b->Unlock(p1, n1, p2, n2);
    Sleep(250);
    b->Play(0);  // 50 ms of sound at 250 ms
    Sleep(750);
    // Brings the mixing up to the present: 250 + 750 ms is one second, 44,100 frames.
    device->Pump();
    EXPECT_EQ(device->FramesMixed(), 44100u);
  }
  std::vector<int16_t> s;
  ASSERT_TRUE(fixtures::readWav16(path.string(), s));
  ASSERT_EQ(s.size(), 44100u * 2);
  EXPECT_EQ(fixtures::rms(s.data(), 11025 * 2), 0);
  // The sound starts at frame 11025 and lasts 2205 frames, to 13230. The windows begin at 11100
  // and 13300 to keep clear of the resampler's edges.
  EXPECT_GT(fixtures::rms(s.data() + 11100 * 2, 2000 * 2), 30000);
  EXPECT_EQ(fixtures::rms(s.data() + 13300 * 2, 30000 * 2), 0);
  std::filesystem::remove(path);
}

// Without any audio output the automatic choice still gives a device: buffers play by the
// clock, silently, and standard error says once that there is no sound.
TEST(SoundOutputs, NoSoundDeviceGivesASilentOneThatPlaysByTheClock) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  setClock(makeRealClock());
  testing::internal::CaptureStderr();
  // The second device must also work but add nothing to standard error.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int32_t r = -1;
    auto device = makeSoundDevice({SoundOutputKind::Automatic, {}}, &r);
    ASSERT_TRUE(device);
    EXPECT_EQ(r, kDsOk);
    WaveFormat f = pcm(2, 44100, 16);
    SoundBufferDesc desc;
    desc.bufferBytes = 17640;  // 100 ms
    desc.format = &f;
    std::unique_ptr<SoundBuffer> b;
    ASSERT_EQ(device->CreateSoundBuffer(desc, &b), kDsOk);
    b->Play(0);
    uint32_t status = 0;
    b->GetStatus(&status);
    EXPECT_TRUE(status & kDsbStatusPlaying);
    // Real time, three times the length of the sound, so a slow machine still finds it finished.
    Sleep(300);
    b->GetStatus(&status);
    EXPECT_FALSE(status & kDsbStatusPlaying) << "the buffer played to its end by the clock";
  }
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string said = "tsumugi: no sound device (";
  // Found at position 0 means that the output begins with the notice; the search from 1 then rules
  // out a second one.
  EXPECT_EQ(err.rfind(said, 0), 0u) << err;
  EXPECT_EQ(err.find(said, 1), std::string::npos) << "said once: " << err;
  EXPECT_NE(err.find("the game goes on without sound"), std::string::npos) << err;
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SoundOutputs, SdlOutputOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setClock(makeRealClock());
  int32_t r = -1;
  auto device = makeSoundDevice({SoundOutputKind::Sdl, {}}, &r);
  if (!device) GTEST_SKIP() << "no SDL audio driver here";
  std::vector<int16_t> tone(88200, 500);
  WaveFormat f = pcm(2, 44100, 16);
  SoundBufferDesc desc;
  // One second of sound, looping, so it is still playing after the wait.
  desc.bufferBytes = 176400;
  desc.format = &f;
  std::unique_ptr<SoundBuffer> b;
  ASSERT_EQ(device->CreateSoundBuffer(desc, &b), kDsOk);
  b->Play(kDsbPlayLooping);
  // The thread may have mixed frames already, so growth is checked, not a start from 0.
  const uint64_t before = device->FramesMixed();
  Sleep(300);
  EXPECT_GT(device->FramesMixed(), before);  // SDL's thread pulls the mixer
  uint32_t play = 0;
  b->GetCurrentPosition(&play, nullptr);
  EXPECT_GT(play, 0u);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
