// COggVorbis: opening codes, the memory callbacks, the carry, and requests past the end.
#include "audio/ogg_vorbis.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/error_log.h"
#include "platform/text_codec.h"
#include "sound_fixtures.h"

namespace {

// Exercises the Ogg Vorbis reader from opening to looping on a half-second stereo tone that is
// encoded once for the suite. CopyPcm decodes from a memory image through file-like callbacks and
// keeps surplus PCM in a carry for the next request. Its result tells how the request was met: 0
// from the carry alone, 1 with decoding, 99 when the stream ended without looping. The last two
// tests call the callbacks directly on a MemoryBlock.
class OggVorbisTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pcm = new std::vector<int16_t>(fixtures::sine(22050, 2, 22050 / 2, 440));
    image = new std::vector<uint8_t>(fixtures::encodeOgg(*pcm, 2, 22050));
  }
  static void TearDownTestSuite() {
    delete pcm;
    delete image;
  }
  static std::vector<int16_t>* pcm;
  static std::vector<uint8_t>* image;
};
std::vector<int16_t>* OggVorbisTest::pcm;
std::vector<uint8_t>* OggVorbisTest::image;

// The two ways to open differ in one case: data with the OggS signature but no valid stream gives
// 3 from Open and 1 from OpenCopy. Three bytes cannot hold the signature, so that case gives 2.
// One object serves the whole table, so a failed open must leave it closed and reusable.
TEST_F(OggVorbisTest, OpenCodesForBadInput) {
  COggVorbis ogg;
  const uint8_t junk[] = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
  const uint8_t fake[] = {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8};
  struct Case {
    const uint8_t* data;
    uint32_t size;
    int32_t inPlace, copy;
  } cases[] = {{nullptr, 0, 1, 1}, {junk, sizeof junk, 2, 2}, {fake, sizeof fake, 3, 1}, {fake, 3, 2, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(ogg.Open(c.data, c.size), c.inPlace);
    EXPECT_FALSE(ogg.IsOpen());
    EXPECT_EQ(ogg.OpenCopy(c.data, c.size), c.copy);
    EXPECT_EQ(ogg.GetFormat(), nullptr);
    EXPECT_EQ(ogg.GetTotalBytes(), 0u);
  }
}

TEST_F(OggVorbisTest, FormatAndTotalBytes) {
  COggVorbis ogg;
  ASSERT_EQ(ogg.OpenCopy(image->data(), static_cast<uint32_t>(image->size())), 0);
  const platform::WaveFormat* f = ogg.GetFormat();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->formatTag, 1);
  EXPECT_EQ(f->channels, 2);
  EXPECT_EQ(f->samplesPerSec, 22050u);
  EXPECT_EQ(f->avgBytesPerSec, 22050u * 4);
  EXPECT_EQ(f->blockAlign, 4);
  EXPECT_EQ(f->bitsPerSample, 16);
  EXPECT_EQ(f->cbSize, 18);
  // 11025 frames of 4 bytes are 44100 bytes: the total matches the source exactly, without codec
  // padding.
  EXPECT_EQ(ogg.GetTotalBytes(), pcm->size() * 2);
}

TEST_F(OggVorbisTest, PastTheEndWithoutLoopZeroesTheTail) {
  COggVorbis ogg;
  ASSERT_EQ(ogg.Open(image->data(), static_cast<uint32_t>(image->size())), 0);
  const uint32_t total = ogg.GetTotalBytes();
  // The 0xAB filling makes a tail that was left unwritten visible; a zeroed buffer would hide it.
  std::vector<uint8_t> out(total + 10000, 0xAB);
  EXPECT_EQ(ogg.CopyPcm(out.data(), static_cast<uint32_t>(out.size()), 0), 99);
  const auto* s = reinterpret_cast<const int16_t*>(out.data());
  EXPECT_GT(fixtures::rms(s, total / 2), 5000);
  for (size_t i = total; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
}

TEST_F(OggVorbisTest, PastTheEndWithLoopContinuesFromTheStart) {
  COggVorbis ogg;
  ASSERT_EQ(ogg.Open(image->data(), static_cast<uint32_t>(image->size())), 0);
  const uint32_t total = ogg.GetTotalBytes();
  std::vector<uint8_t> first(total);
  // A request for exactly the total is met in full and does not yet report the end.
  ASSERT_NE(ogg.CopyPcm(first.data(), total, 0), 99);
  // The carry holds PCM decoded earlier, so it is dropped along with the move to time 0; the next
  // bytes must come from the start of the stream.
  ogg.ClearCarry();
  ogg.SeekTime(0);
  std::vector<uint8_t> looped(total + 20000);
  EXPECT_EQ(ogg.CopyPcm(looped.data(), static_cast<uint32_t>(looped.size()), 1), 1);
  EXPECT_EQ(0, std::memcmp(looped.data(), first.data(), total));
  // No gap at the seam: the second pass starts with the first bytes of the stream.
  EXPECT_EQ(0, std::memcmp(looped.data() + total, first.data(), 20000));
}

TEST_F(OggVorbisTest, RequestServedByTheCarryDecodesNothing) {
  COggVorbis ogg;
  ASSERT_EQ(ogg.Open(image->data(), static_cast<uint32_t>(image->size())), 0);
  uint8_t a[100];
  EXPECT_EQ(ogg.CopyPcm(a, sizeof a, 0), 1);
  const uint32_t carry = ogg.CarryBytes();
  // The second request is served from the carry alone only if at least 100 bytes are left over, so
  // the test has to stop here otherwise.
  ASSERT_GE(carry, 100u);
  EXPECT_EQ(ogg.CopyPcm(a, sizeof a, 0), 0);
  EXPECT_EQ(ogg.CarryBytes(), carry - 100);
}

TEST(OggMemoryCallbacks, ReadSeekTellClose) {
  uint8_t bytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  COggVorbis::MemoryBlock b{bytes, 10, 0, false};
  uint8_t out[16];
  EXPECT_EQ(COggVorbis::ReadMemory(out, 1, 4, nullptr), static_cast<size_t>(-1));
  EXPECT_EQ(COggVorbis::ReadMemory(out, 0, 4, &b), 0u);
  EXPECT_EQ(COggVorbis::ReadMemory(out, 3, 2, &b), 2u);  // 6 bytes
  EXPECT_EQ(b.position, 6u);
  EXPECT_EQ(COggVorbis::ReadMemory(out, 3, 2, &b), 1u);  // 4 bytes remain: one whole item
  // The single byte left over from the partial item is not readable afterwards, so even a one-byte
  // read returns 0.
  EXPECT_EQ(COggVorbis::ReadMemory(out, 1, 1, &b), 0u);
  EXPECT_EQ(COggVorbis::SeekMemory(&b, 2, 0), 0);
  EXPECT_EQ(COggVorbis::TellMemory(&b), 2);
  EXPECT_EQ(COggVorbis::SeekMemory(&b, 3, 1), 0);
  EXPECT_EQ(b.position, 5u);
  // From position 5 this would land at -15. The seek is refused and the position stays as it was.
  EXPECT_EQ(COggVorbis::SeekMemory(&b, -20, 1), -1);
  EXPECT_EQ(b.position, 5u);
  EXPECT_EQ(COggVorbis::SeekMemory(&b, 5, 2), 0);  // past the end is allowed
  EXPECT_EQ(b.position, 15u);
  EXPECT_EQ(COggVorbis::ReadMemory(out, 1, 1, &b), 0u);
  EXPECT_EQ(COggVorbis::SeekMemory(nullptr, 0, 0), -1);
  EXPECT_EQ(COggVorbis::TellMemory(nullptr), -1);
  EXPECT_EQ(COggVorbis::CloseMemory(&b), 0);
  EXPECT_EQ(COggVorbis::CloseMemory(nullptr), -1);
}

TEST(OggMemoryCallbacks, InvalidOriginLogsAndRewinds) {
  uint8_t bytes[10] = {};
  COggVorbis::MemoryBlock b{bytes, 10, 7, false};
  // Origins 0, 1 and 2 mean start, current position and end. Another value still returns 0, but
  // the offset of 4 is ignored and the position goes from 7 to 0.
  EXPECT_EQ(COggVorbis::SeekMemory(&b, 4, 3), 0);
  EXPECT_EQ(b.position, 0u);
  EXPECT_EQ(errorLog().LastMessage(), platform::sjis("COggVorbis::fseek_memoryで無効なorigin"));
}

}  // namespace
