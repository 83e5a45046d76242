// A movie's sound track streamed through a sound buffer: the seconds of the track in the mix,
// the stop after its end, a start part-way in, and a rewind by Stop.
#include <gtest/gtest.h>

#include "audio/movie_sound.h"
#include "audio/sound_buffer.h"
#include "sound_test_env.h"
#include "support/run_process.h"
#include "support/test_movie.h"

namespace {

class MovieSoundTest : public SoundTestEnv {
 protected:
  void SetUp() override {
    SoundTestEnv::SetUp();
    ASSERT_TRUE(testsupport::WriteTestMovie(m_path, testsupport::ThreeSeconds()));
  }
  testsupport::TempDir m_dir;
  std::string m_path = m_dir.file("movie.mpg");
};

TEST_F(MovieSoundTest, TheTrackPlaysThroughTheStreamAndStopsAfterItsEnd) {
  CSoundBuffer b;
  ASSERT_EQ(b.CreateSourceSoundBuffer(CSoundManager::GetDevice(), CMovieSound::Open(m_path, 0)), 0);
  EXPECT_EQ(b.GetKind(), CSoundBuffer::kStream);
  ASSERT_EQ(b.Play(0), 0);
  Sleep(3200);
  EXPECT_EQ(b.IsPlaying(), 1);
  Sleep(2500);
  // Three refills past the end of the track, and the stream has stopped by itself.
  EXPECT_EQ(b.IsPlaying(), 0);
  const auto out = Capture();
  EXPECT_GT(RmsBetween(out, 50, 950), 4000);
  EXPECT_LT(RmsBetween(out, 1050, 1950), 300);
  EXPECT_GT(RmsBetween(out, 2050, 2950), 4000);
  EXPECT_EQ(RmsBetween(out, 3100, 5500), 0);
}

TEST_F(MovieSoundTest, AStartPartWayInAndAStopThatRewinds) {
  CSoundBuffer b;
  ASSERT_EQ(b.CreateSourceSoundBuffer(CSoundManager::GetDevice(), CMovieSound::Open(m_path, 1500)), 0);
  ASSERT_EQ(b.Play(0), 0);
  Sleep(1000);
  b.Stop();  // back to the start of the track, primed with its first second
  ASSERT_EQ(b.Play(0), 0);
  Sleep(1000);
  const auto out = Capture();
  // Half a second of the silent second, the 880 Hz one, then the 440 Hz first second again.
  EXPECT_LT(RmsBetween(out, 50, 450), 300);
  EXPECT_GT(RmsBetween(out, 550, 950), 4000);
  EXPECT_GT(RmsBetween(out, 1050, 1950), 4000);
}

TEST_F(MovieSoundTest, NoSourceNoTrack) {
  CSoundBuffer b;
  EXPECT_EQ(b.CreateSourceSoundBuffer(CSoundManager::GetDevice(), nullptr), 1);
  EXPECT_FALSE(b.HasBuffer());
  EXPECT_EQ(CMovieSound::Open(m_dir.file("none.mpg"), 0), nullptr);
}

}  // namespace
