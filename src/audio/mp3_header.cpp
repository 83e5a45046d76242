// Parsing of a raw MP3 image's first MPEG-1 frame header into the layer III format record.
#include "audio/mp3_header.h"

#include <cstring>

#include "app/error_log.h"
#include "platform/text_codec.h"

// Turns a raw MP3 image into a format record, a pointer to the first frame and a size without
// tags. ParseMp3Image skips a leading ID3v2 tag, reads the frame header with Mpeg1Bitrate's help
// and cuts a trailing ID3v1 tag. The result points into the caller's image, which has to outlive
// it.
uint32_t Mpeg1Bitrate(int layer, int index) {
  static constexpr uint16_t kTable[3][16] = {
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
  };
  if (layer < 1 || layer > 3 || index < 0 || index > 15) return 0;
  return kTable[layer - 1][index];
}

int32_t ParseMp3Image(const uint8_t* data, uint32_t size, Mp3Image& out) {
  if (!data || size <= 128) return 5;
  if (std::memcmp(data, "ID3", 3) == 0) {
    // The tag size is four bytes of 7 bits each and leaves out the 10-byte tag header: 0, 0, 2, 1
    // gives 257 + 10 = 267.
    const uint64_t tag = (uint64_t{data[6]} << 21) + (uint64_t{data[7]} << 14) + (uint64_t{data[8]} << 7) + data[9] + 10;
    if (tag + 128 >= size) return 6;
    data += tag;
    size -= static_cast<uint32_t>(tag);
  }
  if (data[0] != 0xFF) return 7;
  if (data[1] < 0xF8) return 8;
  const int layerBits = (data[1] >> 1) & 3;
  if (layerBits == 0) {
    Log("%s", platform::sjis("CAcm::Open MP3が無効なレイヤ").c_str());
    return 1;
  }
  // The header counts layers backwards: bits 3 mean layer I, bits 1 mean layer III.
  const int layer = 4 - layerBits;
  const uint32_t bitrate = Mpeg1Bitrate(layer, data[2] >> 4);
  static constexpr uint32_t kRates[3] = {44100, 48000, 32000};
  const int rateIndex = (data[2] >> 2) & 3;
  if (rateIndex == 3) return 1;
  const uint32_t rate = kRates[rateIndex];
  const uint16_t channels = data[3] >= 0xC0 ? 1 : 2;

  platform::Mp3WaveFormat& r = out.record;
  r = platform::Mp3WaveFormat{};
  r.wfx.formatTag = platform::kWaveFormatMpegLayer3;
  r.wfx.channels = channels;
  r.wfx.samplesPerSec = rate;
  r.wfx.avgBytesPerSec = bitrate * 1000 / 8;
  r.wfx.blockAlign = 1;
  r.wfx.bitsPerSample = 0;
  r.wfx.cbSize = 12;
  r.id = platform::kMpegLayer3IdMpeg;
  r.flags = platform::kMpegLayer3FlagPaddingOff;
  // 128 kbit/s at 44100 Hz gives 417 bytes, rounded down. A bitrate of 0 gives 0, which
  // CMp3::Parse refuses.
  r.blockSize = static_cast<uint16_t>(bitrate * 144000 / rate);
  r.framesPerBlock = 1;
  r.codecDelay = 1393;
  if (std::memcmp(data + size - 128, "TAG", 3) == 0) size -= 128;
  // A tail tag overlapping the first frame leaves nothing past the header: too short.
  if (size <= 4) return 5;
  out.frame = data;
  out.size = size;
  out.bitrate = bitrate;
  return 0;
}
