// The MP3 image rules, CAcm one-call conversion, and CMp3's ring over MP3 and ADPCM data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/error_log.h"
#include "audio/acm_converter.h"
#include "audio/mp3_header.h"
#include "audio/mp3_stream.h"
#include "audio/riff_reader.h"
#include "platform/text_codec.h"
#include "sound_fixtures.h"

namespace {

// Checks the decoding side of the audio code on images held in memory, from raw headers up to
// streamed PCM. The header tests hand small hand-made images to ParseMp3Image, while the decoding
// tests use sine tones that the fixtures encode first, so the expected loudness and length are
// known. CAcm serves as the reference: it is opened, asked for its destination size and run once,
// and CMp3 must then stream the same bytes. CopyPcm takes the loop flag last and returns 99 when a
// request without looping runs past the end.
std::vector<uint8_t> frameImage(uint8_t b1, uint8_t b2, uint8_t b3, size_t size = 400) {
  std::vector<uint8_t> v(size, 0);
  v[0] = 0xFF, v[1] = b1, v[2] = b2, v[3] = b3;
  return v;
}

// Code 5 means too few bytes for a frame, 6 that the ID3 tag leaves too few behind it, 7 a missing
// frame sync, 8 MPEG-2 audio, and 1 a bad layer or sampling rate. Code 0 accepts the image.
TEST(Mp3Header, RefusalCodes) {
  std::vector<uint8_t> id3(300, 0);
  std::memcpy(id3.data(), "ID3", 3);
  id3[9] = 300 - 10 - 128;  // leaves exactly 128 bytes: refused
  std::vector<uint8_t> id3ok = id3;
  // With a size of 161 the frame header sits at 10 + 161 = 171, which leaves 129 bytes, one more
  // than the refused case. The byte counts in full although its top bit is set, so it is not
  // masked to seven bits.
  id3ok[9] = 300 - 10 - 129;
  id3ok[300 - 129] = 0xFF;
  id3ok[300 - 128] = 0xFB;
  id3ok[300 - 127] = 0x90;
  // The 130-byte case writes TAG at 130 - 128 = 2, over the last two header bytes. Cutting that
  // tag leaves 2 bytes, hence code 5 and not a header error.
  struct Case {
    std::vector<uint8_t> image;
    int32_t code;
  } cases[] = {
      {std::vector<uint8_t>(128, 0xFF), 5},
      {id3, 6},
      {id3ok, 0},
      {frameImage(0xFB, 0x90, 0x00), 0},
      {[] { auto v = frameImage(0xFB, 0x90, 0); v[0] = 0xFE; return v; }(), 7},
      {frameImage(0xF3, 0x90, 0x00), 8},   // MPEG-2
      {frameImage(0xF9, 0x90, 0x00), 1},   // layer bits 00
      {frameImage(0xFB, 0x9C, 0x00), 1},   // reserved sampling rate
      {[] { auto v = frameImage(0xFB, 0x90, 0, 130); std::memcpy(v.data() + 2, "TAG", 3); return v; }(), 5},
  };
  for (const Case& c : cases) {
    Mp3Image image;
    EXPECT_EQ(ParseMp3Image(c.image.data(), static_cast<uint32_t>(c.image.size()), image), c.code);
  }
  // Code 1 covers both the bad layer and the reserved sampling rate, so the log text has to tell
  // them apart. The layer case is parsed again because the cases after it in the loop may have
  // logged something else.
  Mp3Image image;
  auto layer0 = frameImage(0xF9, 0x90, 0);
  ParseMp3Image(layer0.data(), 400, image);
  EXPECT_EQ(errorLog().LastMessage(), platform::sjis("CAcm::Open MP3が無効なレイヤ"));
}

TEST(Mp3Header, RecordFromTheFirstFrame) {
  struct Case {
    uint8_t b2, b3;
    uint32_t rate, bitrate;
    uint16_t channels, blockSize;
  } cases[] = {
      {0x90, 0x00, 44100, 128, 2, 417},
      {0x94, 0xC0, 48000, 128, 1, 384},
      {0xE8, 0x40, 32000, 320, 2, 1440},
  };
  for (const Case& c : cases) {
    auto v = frameImage(0xFB, c.b2, c.b3);
    Mp3Image image;
    ASSERT_EQ(ParseMp3Image(v.data(), 400, image), 0);
    const platform::Mp3WaveFormat& r = image.record;
    EXPECT_EQ(r.wfx.formatTag, 0x55);
    EXPECT_EQ(r.wfx.samplesPerSec, c.rate);
    EXPECT_EQ(r.wfx.channels, c.channels);
    EXPECT_EQ(r.wfx.avgBytesPerSec, c.bitrate * 1000 / 8);
    EXPECT_EQ(r.wfx.blockAlign, 1);
    EXPECT_EQ(r.wfx.cbSize, 12);
    EXPECT_EQ(r.id, 1);
    EXPECT_EQ(r.flags, 2u);
    EXPECT_EQ(r.blockSize, c.blockSize);
    EXPECT_EQ(r.framesPerBlock, 1);
    EXPECT_EQ(r.codecDelay, 1393);
  }
}

TEST(Mp3Header, TrailingId3v1TagIsCut) {
  auto v = frameImage(0xFB, 0x90, 0, 1000);
  Mp3Image image;
  ASSERT_EQ(ParseMp3Image(v.data(), 1000, image), 0);
  EXPECT_EQ(image.size, 1000u);
  // An ID3v1 tag is the last 128 bytes and starts with TAG, so the usable size drops to 1000 - 128
  // = 872. The same image without those letters kept its full 1000 bytes.
  std::memcpy(v.data() + 1000 - 128, "TAG", 3);
  ASSERT_EQ(ParseMp3Image(v.data(), 1000, image), 0);
  EXPECT_EQ(image.size, 872u);
}

// Holds the encoded tones for the tests below. They are built once per suite because encoding 20 s
// of sound for each test would be slow, so tests must treat them as read-only.
class Mp3Fixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One second of stereo, 44100 frames of 4 bytes, which makes 176400 bytes of PCM. The short
    // sound fits into the ring whole, and the long one does not.
    shortPcm = new std::vector<int16_t>(fixtures::sine(44100, 2, 44100, 500));
    shortMp3 = new std::vector<uint8_t>(fixtures::encodeMp3(*shortPcm, 2, 44100, 128));
    // Mono at 320 kbit/s: 20 s is more than 32 chunks of decoded PCM.
    longMp3 = new std::vector<uint8_t>(fixtures::encodeMp3(fixtures::sine(44100, 1, 44100 * 20, 300), 1, 44100, 320));
  }
  static void TearDownTestSuite() {
    delete shortPcm;
    delete shortMp3;
    delete longMp3;
  }
  static std::vector<int16_t>* shortPcm;
  static std::vector<uint8_t>* shortMp3;
  static std::vector<uint8_t>* longMp3;
};
std::vector<int16_t>* Mp3Fixture::shortPcm;
std::vector<uint8_t>* Mp3Fixture::shortMp3;
std::vector<uint8_t>* Mp3Fixture::longMp3;

TEST_F(Mp3Fixture, ConvertAllDecodesTheWholeImage) {
  CAcm acm;
  ASSERT_EQ(acm.Open(shortMp3->data(), static_cast<uint32_t>(shortMp3->size())), 0);
  ASSERT_NE(acm.GetFormat(), nullptr);
  EXPECT_EQ(acm.GetFormat()->samplesPerSec, 44100u);
  EXPECT_EQ(acm.GetFormat()->channels, 2);
  EXPECT_EQ(acm.GetFormat()->bitsPerSample, 16);
  std::vector<uint8_t> out(acm.GetDestinationSize() + 4096);
  ASSERT_EQ(acm.ConvertAll(out.data()), 0);
  const uint32_t got = acm.GetConvertedBytes();
  // The first frame is skipped with its header; the rest of one second comes out.
  EXPECT_GT(got, 44100u * 4 * 9 / 10);
  EXPECT_LE(got, acm.GetDestinationSize());
  // The size is in bytes, so got / 2 is the sample count. Skipping 4000 samples at both ends keeps
  // the codec's start and tail out of the level; a sine with a peak of 12000 has an RMS of about
  // 8485.
  const auto* s = reinterpret_cast<const int16_t*>(out.data());
  EXPECT_NEAR(fixtures::rms(s + 4000, got / 2 - 8000), 12000 / std::sqrt(2.0), 1500);
}

TEST_F(Mp3Fixture, Id3TagsAroundTheFramesChangeNothing) {
  CAcm plain;
  ASSERT_EQ(plain.Open(shortMp3->data(), static_cast<uint32_t>(shortMp3->size())), 0);
  // The size bytes carry seven bits apiece, so 0, 0, 1, 0 means 1 * 128. With the 10-byte header
  // the frames start at 138, the length the vector is resized to.
  std::vector<uint8_t> tagged = {'I', 'D', '3', 3, 0, 0, 0, 0, 1, 0};  // 128 bytes of tag body
  tagged.resize(138, 0);
  tagged.insert(tagged.end(), shortMp3->begin(), shortMp3->end());
  std::vector<uint8_t> tail(128, ' ');
  std::memcpy(tail.data(), "TAG", 3);
  tagged.insert(tagged.end(), tail.begin(), tail.end());
  CAcm acm;
  ASSERT_EQ(acm.Open(tagged.data(), static_cast<uint32_t>(tagged.size())), 0);
  EXPECT_EQ(acm.GetDestinationSize(), plain.GetDestinationSize());
  std::vector<uint8_t> a(plain.GetDestinationSize()), b(acm.GetDestinationSize());
  ASSERT_EQ(plain.ConvertAll(a.data()), 0);
  ASSERT_EQ(acm.ConvertAll(b.data()), 0);
  EXPECT_EQ(plain.GetConvertedBytes(), acm.GetConvertedBytes());
  // The buffers start zeroed and have the same size, so this compares the decoded bytes and also
  // whatever lies behind them.
  EXPECT_EQ(a, b);
}

TEST_F(Mp3Fixture, StreamShorterThanTheRingPlaysWhole) {
  // One second is far less than 32 chunks of PCM: the ring takes the sound's own length and
  // streams exactly what the one-call conversion gives.
  CAcm whole;
  ASSERT_EQ(whole.Open(shortMp3->data(), static_cast<uint32_t>(shortMp3->size())), 0);
  std::vector<uint8_t> expected(whole.GetDestinationSize() + 4096);
  ASSERT_EQ(whole.ConvertAll(expected.data()), 0);
  expected.resize(whole.GetConvertedBytes());

  CMp3 mp3;
  ASSERT_EQ(mp3.Open(shortMp3->data(), static_cast<uint32_t>(shortMp3->size())), 0);
  EXPECT_TRUE(mp3.IsOpen());
  EXPECT_LT(mp3.RingCapacity(), CMp3::kRingChunks * 10u * 1152 * 4);
  EXPECT_GE(mp3.RingCapacity(), expected.size());
  std::vector<uint8_t> streamed;
  // 22050 bytes is not a multiple of the 4-byte stereo frame, so the pieces split frames and the
  // stream must carry on in the middle of one. Twenty pieces are 441000 bytes, well above the
  // 176400 of the sound, so the loop ends on 99 and not on its limit.
  std::vector<uint8_t> piece(22050);
  int32_t r = 0;
  for (int i = 0; i < 20 && r != 99; ++i) {
    r = mp3.CopyPcm(piece.data(), static_cast<uint32_t>(piece.size()), 0);
    streamed.insert(streamed.end(), piece.begin(), piece.end());
  }
  EXPECT_EQ(r, 99);
  EXPECT_TRUE(mp3.AtEnd());
  ASSERT_GE(streamed.size(), expected.size());
  EXPECT_EQ(0, std::memcmp(streamed.data(), expected.data(), expected.size()));
  for (size_t i = expected.size(); i < streamed.size(); ++i) ASSERT_EQ(streamed[i], 0) << i;

  // Looping, the short sound starts over instead of ending, and Reset rewinds it.
  ASSERT_EQ(mp3.Open(shortMp3->data(), static_cast<uint32_t>(shortMp3->size())), 0);
  std::vector<uint8_t> first(88200), buf(88200);
  ASSERT_NE(mp3.CopyPcm(first.data(), 88200, 1), 99);
  // With the first read this makes six pieces of half a second, so the one-second sound has to
  // wrap more than once. The level check would catch a silent gap in place of the restart.
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(mp3.CopyPcm(buf.data(), 88200, 1), 99);
    EXPECT_GT(fixtures::rms(reinterpret_cast<int16_t*>(buf.data()), 44100), 5000) << "second " << i + 2;
  }
  mp3.Reset();
  ASSERT_NE(mp3.CopyPcm(buf.data(), 88200, 0), 99);
  EXPECT_EQ(first, buf);
}

TEST_F(Mp3Fixture, StreamDeliversThenEndsWith99) {
  CMp3 mp3;
  ASSERT_EQ(mp3.Open(longMp3->data(), static_cast<uint32_t>(longMp3->size())), 0);
  // At 320 kbit/s and 44100 Hz a frame is 144 * 320000 / 44100 = 1044 bytes, rounded down, and a
  // chunk holds ten. Decoded, a mono chunk is 10 * 1152 samples of 2 bytes, so the 32-chunk ring
  // holds 737280 bytes, a little over 8 s.
  EXPECT_EQ(mp3.ChunkBytes(), 10u * 1044);
  EXPECT_EQ(mp3.RingCapacity(), 32u * 10 * 1152 * 2);
  EXPECT_GT(mp3.ValidBytes(), mp3.RingCapacity() / 2);
  std::vector<uint8_t> second(88200);
  ASSERT_NE(mp3.CopyPcm(second.data(), 88200, 0), 99);
  EXPECT_NEAR(fixtures::rms(reinterpret_cast<int16_t*>(second.data()) + 2000, 40000), 12000 / std::sqrt(2.0), 1500);
  int32_t r = 0;
  // Starts at 1 for the second already read above. The read that returns 99 is not counted, and
  // the limit of 40 stops the loop if the end is not reported.
  int seconds = 1;
  while ((r = mp3.CopyPcm(second.data(), 88200, 0)) != 99 && seconds < 40) ++seconds;
  EXPECT_EQ(r, 99);
  EXPECT_TRUE(mp3.AtEnd());
  EXPECT_GE(seconds, 19);
  EXPECT_LE(seconds, 21);
  // Reading on after the end is allowed: it reports 99 again and fills the whole request with
  // zeros, leaving no stale PCM in the buffer.
  EXPECT_EQ(mp3.CopyPcm(second.data(), 88200, 0), 99);
  for (uint8_t b : second) ASSERT_EQ(b, 0);
}

TEST_F(Mp3Fixture, LoopingStreamNeverEndsAndResetRewinds) {
  CMp3 mp3;
  ASSERT_EQ(mp3.Open(longMp3->data(), static_cast<uint32_t>(longMp3->size())), 0);
  std::vector<uint8_t> first(88200), again(88200), buf(88200);
  mp3.CopyPcm(first.data(), 88200, 1);
  // With the first read this is 31 s of a 20 s sound, so the stream has wrapped and the ring no
  // longer holds the beginning. Reset must therefore decode the start again to match the first
  // second.
  for (int i = 0; i < 30; ++i) ASSERT_NE(mp3.CopyPcm(buf.data(), 88200, 1), 99);
  EXPECT_GT(fixtures::rms(reinterpret_cast<int16_t*>(buf.data()), 44100), 5000);
  mp3.Reset();
  mp3.CopyPcm(again.data(), 88200, 0);
  EXPECT_EQ(first, again);
}

TEST(AdpcmDecoding, OneCallAndStreamedAgreeWithTheSource) {
  for (const char* kind : {"ima", "ms"}) {
    SCOPED_TRACE(kind);
    const auto pcm = fixtures::sine(22050, 1, 22050 * 8, 700);
    const auto wav = fixtures::encodeWave(pcm, 1, 22050, kind);
    WaveImage w;
    ASSERT_EQ(ParseWaveImage(wav.data(), wav.size(), w), 0);
    CAcm acm;
    ASSERT_EQ(acm.OpenConverter(std::span(w.format, w.formatBytes), w.data, w.dataBytes), 0);
    std::vector<uint8_t> out(acm.GetDestinationSize() + 4096);
    ASSERT_EQ(acm.ConvertAll(out.data()), 0);
    // ADPCM is coded in whole blocks, so the decoded length may exceed the source by the padding
    // of the last block. It must not be shorter.
    ASSERT_GE(acm.GetConvertedBytes(), pcm.size() * 2);
    const auto* s = reinterpret_cast<const int16_t*>(out.data());
    double err = 0;
    // The codec is lossy, so the check is the mean absolute difference per sample: below 300
    // against a peak of 12000.
    for (size_t i = 0; i < pcm.size(); ++i) err += std::abs(s[i] - pcm[i]);
    EXPECT_LT(err / pcm.size(), 300);

    CMp3 stream;
    // CMp3 gets the complete WAVE image, while CAcm above was given the format record and the data
    // apart.
    ASSERT_EQ(stream.Open(wav.data(), static_cast<uint32_t>(wav.size())), 0);
    std::vector<uint8_t> streamed(pcm.size() * 2);
    ASSERT_NE(stream.CopyPcm(streamed.data(), static_cast<uint32_t>(streamed.size()), 0), 99);
    EXPECT_EQ(0, std::memcmp(streamed.data(), out.data(), streamed.size()));
  }
}

TEST_F(Mp3Fixture, Mp3InsideAWaveStreamsTenFramesAChunk) {
  // The 20 s mono image behind a WAVE header with the layer III record.
  Mp3Image image;
  ASSERT_EQ(ParseMp3Image(longMp3->data(), static_cast<uint32_t>(longMp3->size()), image), 0);
  // The fmt chunk length of 30 has to equal the size of the record copied in below: 18 bytes of
  // wave format plus the 12 that cbSize announces.
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 30, 0, 0, 0};
  const auto* record = reinterpret_cast<const uint8_t*>(&image.record);
  wav.insert(wav.end(), record, record + sizeof image.record);
  const uint32_t n = static_cast<uint32_t>(longMp3->size());
  wav.insert(wav.end(), {'d', 'a', 't', 'a', uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)});
  wav.insert(wav.end(), longMp3->begin(), longMp3->end());
  // The RIFF length leaves out its own 8-byte header and is known only when the image is complete,
  // so it is patched in last, low byte first.
  const uint32_t riff = static_cast<uint32_t>(wav.size() - 8);
  for (int i = 0; i < 4; ++i) wav[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
  CMp3 stream;
  ASSERT_EQ(stream.Open(wav.data(), static_cast<uint32_t>(wav.size())), 0);
  EXPECT_EQ(stream.ChunkBytes(), 10u * image.record.blockSize);
  std::vector<uint8_t> second(88200);
  ASSERT_NE(stream.CopyPcm(second.data(), 88200, 0), 99);
  ASSERT_NE(stream.CopyPcm(second.data(), 88200, 0), 99);
  EXPECT_NEAR(fixtures::rms(reinterpret_cast<int16_t*>(second.data()), 44100), 12000 / std::sqrt(2.0), 1500);
}

TEST(PcmWaveStream, DeliversTheSamplesExactly) {
  // A PCM WAVE streams through the same ring, one 4-byte block per chunk.
  const auto pcm = fixtures::sine(44100, 2, 44100 * 2, 500);
  const auto wav = fixtures::pcmWave16(pcm, 2, 44100);
  CMp3 stream;
  ASSERT_EQ(stream.Open(wav.data(), static_cast<uint32_t>(wav.size())), 0);
  EXPECT_EQ(stream.ChunkBytes(), 4u);
  std::vector<int16_t> out(pcm.size() + 1000);
  auto* bytes = reinterpret_cast<uint8_t*>(out.data());
  ASSERT_NE(stream.CopyPcm(bytes, 176400, 0), 99);
  // The first read took one of the two seconds. This one asks for the remaining 176400 bytes and
  // 2000 more, so it returns 99 with the last 1000 samples zeroed.
  EXPECT_EQ(stream.CopyPcm(bytes + 176400, 176400 + 2000, 0), 99);
  EXPECT_EQ(0, std::memcmp(out.data(), pcm.data(), pcm.size() * 2));
  for (size_t i = pcm.size(); i < out.size(); ++i) ASSERT_EQ(out[i], 0);
}

// In this 44-byte header the form type is at offset 8, the fmt chunk at 12, the data chunk at 36
// and its length at 40. Renaming an identifier hides that part from the parser: a missing WAVE
// gives 3, a missing fmt 4 and a missing data 5.
TEST(WaveParsing, ChunkCodes) {
  const auto good = fixtures::pcmWave(std::vector<uint8_t>(100, 0x80), 1, 8000, 8);
  WaveImage w;
  EXPECT_EQ(ParseWaveImage(good.data(), good.size(), w), 0);
  EXPECT_EQ(w.dataBytes, 100u);
  auto noData = good;
  std::memcpy(noData.data() + 36, "junk", 4);
  EXPECT_EQ(ParseWaveImage(noData.data(), noData.size(), w), 5);
  auto noFmt = good;
  std::memcpy(noFmt.data() + 12, "fmx ", 4);
  EXPECT_EQ(ParseWaveImage(noFmt.data(), noFmt.size(), w), 4);
  auto notWave = good;
  std::memcpy(notWave.data() + 8, "AVI ", 4);
  EXPECT_EQ(ParseWaveImage(notWave.data(), notWave.size(), w), 3);
  // A data chunk claiming more than the file holds is cut to what is there.
  auto longClaim = good;
  // The claimed length becomes 0xFFFFFF, more than 16 million bytes, against the 100 that follow.
  longClaim[40] = 0xFF, longClaim[41] = 0xFF, longClaim[42] = 0xFF;
  ASSERT_EQ(ParseWaveImage(longClaim.data(), longClaim.size(), w), 0);
  EXPECT_EQ(w.dataBytes, 100u);
  // A truncated header: nothing found, nothing read beyond the block.
  EXPECT_EQ(ParseWaveImage(good.data(), 30, w), 4);
}

}  // namespace
