// Movie decoding: pictures by time in every pixel format, the sound on the movie's timeline,
// seeking, several containers and codecs, and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/movie_decoder.h"
#include "support/run_process.h"
#include "support/test_movie.h"

using testsupport::Colour;
using testsupport::Near;

namespace {

// The colour of the pixel at (x, y) of a picture in a format code.
Colour PixelAt(const std::vector<uint8_t>& pixels, int pitch, int code, int x, int y) {
  // Rows are pitch bytes apart, which may be more than the width needs. The cast makes the product
  // a size_t rather than an int.
  const uint8_t* p = pixels.data() + static_cast<size_t>(y) * pitch;
  switch (code) {
    case 555: {
      const uint16_t v = static_cast<uint16_t>(p[x * 2] | p[x * 2 + 1] << 8);
      // Each 5-bit channel is moved to the top of a byte with its low bits left 0, so full
      // intensity reads as 31 << 3 = 248, not 255. Comparisons need a tolerance for this.
      return {uint8_t((v >> 10 & 31) << 3), uint8_t((v >> 5 & 31) << 3), uint8_t((v & 31) << 3)};
    }
    case 565: {
      const uint16_t v = static_cast<uint16_t>(p[x * 2] | p[x * 2 + 1] << 8);
      // Green has six bits here and is shifted by two: 63 gives 252.
      return {uint8_t((v >> 11) << 3), uint8_t((v >> 5 & 63) << 2), uint8_t((v & 31) << 3)};
    }
    // Bytes lie in memory as blue, green, red and an unused fourth.
    case 8888: return {p[x * 4 + 2], p[x * 4 + 1], p[x * 4]};
    // Takes both 888 and 0, which are three bytes a pixel, blue first.
    default: return {p[x * 3 + 2], p[x * 3 + 1], p[x * 3]};
  }
}

// A drawing surface that owns its memory. View() hands out a raw pointer into pixels, so the
// Target must outlive the use of that view. The memory starts as zeros, which lets a test tell
// pixels that were drawn from pixels that were left alone.
struct Target {
  int code;
  int bpp;
  int width = 800, height = 600;
  std::vector<uint8_t> pixels;
  int pitch = 0;
  Target(int c, int b, int w = 800, int h = 600) : code(c), bpp(b), width(w), height(h) {
    pitch = w * b + 8;  // a pitch wider than the row, as surfaces have
    pixels.assign(static_cast<size_t>(pitch) * h, 0);
  }
  platform::MoviePicture View() { return {pixels.data(), pitch, width, height, code}; }
  Colour At(int x, int y) const { return PixelAt(pixels, pitch, code, x, y); }
};

// Root mean square over both channels of the interleaved stereo samples. The range is given in
// frames, so indexes are doubled, and it is cut at the end of the data. An empty range gives 0
// instead of dividing by zero.
double Rms(const std::vector<int16_t>& s, size_t fromFrame, size_t toFrame) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = fromFrame * 2; i < std::min(s.size(), toFrame * 2); ++i, ++n) sum += double(s[i]) * s[i];
  return n ? std::sqrt(sum / n) : 0;
}

// Sign changes per second of the left channel: twice the frequency of a tone.
double CrossingsPerSecond(const std::vector<int16_t>& s, size_t fromFrame, size_t toFrame) {
  int crossings = 0;
  // Starts one frame in, because each left sample is compared with the one before it. Zero counts
  // as positive, so a silent stretch has no crossings.
  for (size_t i = fromFrame + 1; i < toFrame && i * 2 < s.size(); ++i) crossings += (s[i * 2] >= 0) != (s[i * 2 - 2] >= 0);
  return crossings * 44100.0 / double(toFrame - fromFrame);
}

// Read counts in frames: 1024 frames fill the 2048 samples of the block, and n frames add n * 2
// samples. A return of 0 is the end of the sound.
std::vector<int16_t> ReadAll(platform::MovieAudio& a) {
  std::vector<int16_t> out;
  int16_t block[2048];
  for (uint32_t n; (n = a.Read(block, 1024)) > 0;) out.insert(out.end(), block, block + n * 2);
  return out;
}

// One combination of container and codecs to write and read back. The name also becomes the suffix
// of the test's name, so it must be unique and made of letters and digits.
struct Container {
  const char* name;
  const char* file;
  const char* container;
  const char* video;
  const char* audio;
};

class MovieContainers : public testing::TestWithParam<Container> {};

TEST_P(MovieContainers, PicturesShowByTimeAndTheSoundFollowsTheSeconds) {
  const Container& c = GetParam();
  testsupport::TempDir dir;
  const std::string path = dir.file(c.file);
  moviewriter::MovieLayout layout;
  layout.container = c.container, layout.videoCodec = c.video, layout.audioCodec = c.audio;
  layout.width = 320, layout.height = 240;
  ASSERT_TRUE(testsupport::WriteTestMovie(path, testsupport::ThreeSeconds(), layout));

  auto video = platform::MovieVideo::Open(path);
  ASSERT_TRUE(video);
  EXPECT_EQ(video->Width(), 320);
  EXPECT_EQ(video->Height(), 240);
  Target t(8888, 4);
  const auto seconds = testsupport::ThreeSeconds();
  for (int s = 0; s < 3; ++s) {
    // Asks at 500, 1500 and 2500 ms, the middle of each second, so that a codec's rounding of
    // frame times at the borders does not matter.
    EXPECT_TRUE(video->Advance(s * 1000 + 500, t.View())) << s;
    // The codecs are lossy, hence a tolerance of 12 in place of equality.
    EXPECT_TRUE(Near(t.At(160, 120), seconds[s].colour, 12)) << c.name << " second " << s;
    // Outside the movie's picture the target is left as it was.
    EXPECT_EQ(t.At(500, 400), (Colour{0, 0, 0}));
  }
  // Nothing new at the same time; past the end the last picture stays and the end is known.
  EXPECT_FALSE(video->Advance(2500, t.View()));
  video->Advance(10000, t.View());
  EXPECT_TRUE(video->AtEnd());
  EXPECT_NEAR(static_cast<double>(video->DurationMs()), 3000, 120) << c.name;

  auto audio = platform::MovieAudio::Open(path);
  ASSERT_TRUE(audio);
  const auto pcm = ReadAll(*audio);
  // A tenth of a second is allowed either way, since audio codecs work in fixed blocks and may add
  // padding.
  EXPECT_NEAR(pcm.size() / 2.0, 3 * 44100.0, 44100 * 0.1) << c.name;
  // The three windows are 0.1 to 0.9, 1.1 to 1.9 and 2.1 to 2.9 seconds in frames at 44,100 Hz.
  // Leaving out a tenth at each border keeps codec smear out of the silent middle second.
  EXPECT_GT(Rms(pcm, 4410, 39690), 4000) << c.name;
  EXPECT_LT(Rms(pcm, 48510, 83790), 300) << c.name;
  EXPECT_GT(Rms(pcm, 92610, 127890), 4000) << c.name;
  // 880 crossings a second mean a 440 Hz tone; 1760 below mean 880 Hz.
  EXPECT_NEAR(CrossingsPerSecond(pcm, 4410, 39690), 880, 30) << c.name;
  EXPECT_NEAR(CrossingsPerSecond(pcm, 92610, 127890), 1760, 40) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Formats, MovieContainers,
                         testing::Values(Container{"Mpeg1", "m.mpg", "mpeg", "mpeg1video", "mp2"},
                                         Container{"Mpeg4Avi", "m.avi", "avi", "mpeg4", "pcm_s16le"},
                                         Container{"Vp8Webm", "m.webm", "webm", "libvpx", "libvorbis"},
                                         Container{"Mpeg4Aac", "m.mp4", "mp4", "mpeg4", "aac"}),
                         [](const testing::TestParamInfo<Container>& i) { return std::string(i.param.name); });

class MovieTest : public testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests may rely on the movie
  // being there.
  void SetUp() override { ASSERT_TRUE(testsupport::WriteTestMovie(m_path, testsupport::ThreeSeconds())); }
  testsupport::TempDir m_dir;
  // Must stay declared after m_dir, because its initializer uses m_dir and members are set up in
  // order of declaration.
  std::string m_path = m_dir.file("movie.mpg");
};

TEST_F(MovieTest, EveryPixelFormatGetsTheColour) {
  auto video = platform::MovieVideo::Open(m_path);
  ASSERT_TRUE(video);
  for (auto [code, bpp] : {std::pair{0, 3}, {555, 2}, {565, 2}, {888, 3}, {8888, 4}}) {
    Target t(code, bpp);
    // Advance reports nothing new for a time already shown, so after the first format the same
    // picture has to come from Redraw, converted to the new target.
    ASSERT_TRUE(video->Redraw(t.View()) || video->Advance(0, t.View())) << code;
    EXPECT_TRUE(Near(t.At(400, 300), testsupport::ThreeSeconds()[0].colour, 12)) << code;
    EXPECT_TRUE(Near(t.At(799, 599), testsupport::ThreeSeconds()[0].colour, 12)) << code;
  }
}

TEST_F(MovieTest, SmallerTargetsCutThePicture) {
  auto video = platform::MovieVideo::Open(m_path);
  ASSERT_TRUE(video);
  // A row takes 300 bytes and the pitch is 308, so byte 300 is the first of the padding checked
  // below.
  Target t(888, 3, 100, 50);
  EXPECT_TRUE(video->Advance(0, t.View()));
  EXPECT_TRUE(Near(t.At(99, 49), testsupport::ThreeSeconds()[0].colour, 12));
  // The pitch padding past the row is never written.
  EXPECT_EQ(t.pixels[100 * 3], 0);
}

TEST_F(MovieTest, SeekingGoesOnFromThatTime) {
  auto video = platform::MovieVideo::Open(m_path);
  auto audio = platform::MovieAudio::Open(m_path);
  ASSERT_TRUE(video && audio);
  Target t(8888, 4);
  video->Advance(200, t.View());
  // Jumps from the first second into the third. The picture and the sound are separate decoders,
  // so each is sought on its own.
  ASSERT_TRUE(video->Seek(2300));
  EXPECT_TRUE(video->Advance(2300, t.View()));
  EXPECT_TRUE(Near(t.At(10, 10), testsupport::ThreeSeconds()[2].colour, 12));
  ASSERT_TRUE(audio->Seek(1500));
  const auto pcm = ReadAll(*audio);
  // Half a second of silence, then the 880 Hz second.
  EXPECT_NEAR(pcm.size() / 2.0, 1.5 * 44100, 44100 * 0.1);
  // Frames count from the seek point: this window is 0.05 to 0.45 seconds after it, and the next
  // is 0.6 to 1.4, which is 2.1 to 2.9 in the movie.
  EXPECT_LT(Rms(pcm, 2205, 19845), 300);
  EXPECT_GT(Rms(pcm, 26460, 61740), 4000);
}

TEST_F(MovieTest, DamagedAndForeignFilesAreRefusedOrEndEarly) {
  std::ifstream in(m_path, std::ios::binary);
  const std::vector<uint8_t> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Makes sure that the slices taken below stay inside the file and that the damage from byte 200
  // on has bytes to hit.
  ASSERT_GT(whole.size(), 4096u);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases{{"empty", {}},
                          {"text", std::vector<uint8_t>(300, 'a')},
                          {"header only", {whole.begin(), whole.begin() + 64}},
                          {"first third", {whole.begin(), whole.begin() + whole.size() / 3}}};
  std::vector<uint8_t> flipped = whole;
  // Spoils every 97th byte but leaves the first 200 as they are, so the file still begins like a
  // movie. XOR with a nonzero value always changes the byte.
  for (size_t i = 200; i < flipped.size(); i += 97) flipped[i] ^= 0x5A;
  cases.push_back({"bytes flipped", flipped});
  for (const Case& c : cases) {
    // The same bytes are opened once from memory and once from disk, as each way has its own Open.
    for (bool fromFile : {false, true}) {
      std::unique_ptr<platform::MovieVideo> video;
      const std::string file = m_dir.file("damaged.mpg");
      if (fromFile) {
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size());
        video = platform::MovieVideo::Open(file);
      } else {
        video = platform::MovieVideo::Open(platform::MovieBytes{c.bytes.data(), c.bytes.size()});
      }
      if (!video) continue;  // refused: the player shows its failed-start message
      Target t(8888, 4);
      // Plays in steps of 40 ms up to one second past the undamaged length. A damaged file must
      // reach its end by then, or a player waiting for AtEnd would hang.
      for (int ms = 0; ms <= 4000 && !video->AtEnd(); ms += 40) video->Advance(ms, t.View());
      EXPECT_TRUE(video->AtEnd()) << c.name;
      // Once the file has been read the length is known (damaged timestamps may stretch it).
      EXPECT_GE(video->DurationMs(), 0) << c.name;
      if (auto audio = platform::MovieAudio::Open(platform::MovieBytes{c.bytes.data(), c.bytes.size()})) {
        // Three seconds of stereo are 264,600 samples; the extra 44,100 allow half a second more.
        EXPECT_LE(ReadAll(*audio).size(), 3u * 44100 * 2 + 44100) << c.name;
      }
    }
  }
}

// A movie file that is a playlist naming other files (by path or as a file: URL, under any
// file name) opens nothing beyond itself: it is refused, as any file that is not a movie.
TEST_F(MovieTest, APlaylistOpensNoOtherFile) {
  const std::string hls = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:3\n#EXTINF:3.0,\n";
  // The entries name the fixture's real, playable movie, by full path, by file: URL and by a name
  // relative to the list. A refusal therefore cannot come from the named file being missing.
  const std::string lists[] = {hls + m_path + "\n#EXT-X-ENDLIST\n", hls + "file:" + m_path + "\n#EXT-X-ENDLIST\n",
                               "ffconcat version 1.0\nfile movie.mpg\n"};
  for (const std::string& list : lists) {
    // The refusal must not depend on the file's extension.
    for (const char* name : {"list.mpg", "list.m3u8", "list.ffconcat"}) {
      SCOPED_TRACE(std::string(name) + ": " + list);
      const std::string playlist = m_dir.file(name);
      std::ofstream(playlist, std::ios::binary) << list;
      EXPECT_FALSE(platform::MovieVideo::Open(playlist));
      EXPECT_FALSE(platform::MovieAudio::Open(playlist));
      EXPECT_FALSE(platform::MovieVideo::Open(platform::MovieBytes{reinterpret_cast<const uint8_t*>(list.data()), list.size()}));
    }
  }
}

TEST(MovieOpen, MissingFilesAndSoundlessMovies) {
  EXPECT_FALSE(platform::MovieVideo::Open(std::filesystem::path("/nonexistent/movie.mpg")));
  testsupport::TempDir dir;
  const std::string path = dir.file("silent.mpg");
  std::vector<testsupport::MovieSecond> seconds{{{10, 20, 30}, 0}};
  // A movie written without a sound track has no audio stream.
  moviewriter::MovieLayout layout;
  // 25 frames at 25 a second make one second of movie.
  layout.fps = 25, layout.frames = 25, layout.width = 64, layout.height = 48;
  // The empty last argument is the sound, which leaves the file with no audio stream.
  ASSERT_TRUE(moviewriter::WriteMovie(path, layout, [](int, uint8_t* rgb) { rgb[0] = 1; }, {}));
  EXPECT_TRUE(platform::MovieVideo::Open(path));
  // A null audio decoder beside a working video decoder is a normal result, so the two have to be
  // checked separately.
  EXPECT_FALSE(platform::MovieAudio::Open(path));
}

}  // namespace
