// The refill timer thread against the main thread on the real clock (run under ThreadSanitizer
// in the sanitizer build): play, pause, volume, stop and re-creation while refills run.
#include <gtest/gtest.h>

#include <thread>

#include "audio/sound_buffer.h"
#include "audio/sound_manager.h"
#include "platform/clock.h"
#include "sound_fixtures.h"

namespace {

// Runs two streamed buffers on a real clock for 2.6 seconds while the main thread keeps calling
// into them. Both buffers share one encoded tone, and the loop picks a different call about every
// 7 ms by round number. The clock and output options are set before Init. Both buffers are
// released, and the stream count checked, before the device goes.
TEST(SoundBufferThreads, RefillAgainstTheMainThread) {
  platform::setClock(platform::makeRealClock());
  platform::setSoundOutputOptions({platform::SoundOutputKind::Clocked, {}});
  CSoundManager::ReleaseDevice();
  CSoundManager manager;
  ASSERT_EQ(manager.Init(nullptr), 0);
  const auto ogg = fixtures::encodeOgg(fixtures::sine(22050, 1, 22050 * 2, 440), 1, 22050);
  CSoundBuffer a, b;
  ASSERT_EQ(manager.CreateBuffer(&a, ogg.data(), static_cast<uint32_t>(ogg.size()), 2), 0);
  ASSERT_EQ(manager.CreateBuffer(&b, ogg.data(), static_cast<uint32_t>(ogg.size()), 2), 0);
  ASSERT_EQ(a.Play(1), 0);
  ASSERT_EQ(b.Play(0), 0);
  const uint32_t start = timeGetTime();
  int round = 0;
  while (timeGetTime() - start < 2600) {
    std::this_thread::sleep_for(std::chrono::milliseconds(7));
    switch (round++ % 6) {
      case 0: a.Pause(); break;
      case 1: a.Play(1); break;
      // The switch has already advanced round, so the first volume set is -3, then -9, -15 and so
      // on.
      case 2: a.SetVolume(-(round % 3000)); break;
      case 3: b.IsPlaying(); b.GetPlayTime(); break;
      case 4: if (round % 60 == 4) b.Stop(), b.Play(0); break;
      case 5: if (round % 120 == 5) manager.CreateBuffer(&b, ogg.data(), static_cast<uint32_t>(ogg.size()), 2), b.Play(1); break;
    }
  }
  // Time can run out between a Pause and the Play of the next round, so either state is a correct
  // end.
  EXPECT_EQ(a.IsPlaying() || a.IsPaused(), true);
  a.ReleaseBuffer();
  b.ReleaseBuffer();
  EXPECT_EQ(CSoundManager::StreamCount(), 0u);
  CSoundManager::ReleaseDevice();
}

}  // namespace
