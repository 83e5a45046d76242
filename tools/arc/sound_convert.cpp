// WAVE to Ogg Vorbis: the format record checked, the samples turned into floats, the encoder of
// tools/demo-assets run over them.
#include "sound_convert.h"

#include <cstring>

#include "audio/riff_reader.h"
#include "sounds.h"

namespace {

// Turns a RIFF WAVE file held in memory into Ogg Vorbis bytes. The format record decides how the
// samples are read, and a refusal goes through fail, which stores the reason if the caller passed
// a string and returns false. Accepted samples become interleaved floats, with PCM scaled to the
// range from -1 to 1, and demo::encodeOggBytes packs them into out.
bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
// The top byte is made unsigned before its shift, since 0x80 or more shifted by 24 does not fit a
// signed int.
uint32_t u32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

}  // namespace

bool IsWave(const std::vector<uint8_t>& f) {
  return f.size() >= 12 && std::memcmp(f.data(), "RIFF", 4) == 0 && std::memcmp(f.data() + 8, "WAVE", 4) == 0;
}

bool WaveToOgg(const std::vector<uint8_t>& wave, float quality, const std::string& title, std::vector<uint8_t>& out,
               std::string* error) {
  WaveImage image;
  if (ParseWaveImage(wave.data(), wave.size(), image) != 0) return fail(error, "not a RIFF WAVE file with fmt and data chunks");
  uint16_t tag = u16(image.format);
  const uint16_t channels = u16(image.format + 2);
  const uint32_t rate = u32(image.format + 4);
  const uint16_t bits = u16(image.format + 14);
  // WAVE_FORMAT_EXTENSIBLE: the real tag is the first two bytes of the sub-format GUID.
  if (tag == 0xFFFE && image.formatBytes >= 26) tag = u16(image.format + 24);
  const bool isFloat = tag == 3 && bits == 32;
  if (!(tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat)
    return fail(error, "WAVE samples are neither PCM nor 32-bit float (compressed WAVE is kept, not encoded)");
  if (channels < 1 || channels > 2) return fail(error, "WAVE with other than 1 or 2 channels");
  if (rate < 8000 || rate > 192000) return fail(error, "WAVE sample rate outside 8000 to 192000 Hz");
  const size_t bytesPer = bits / 8, frameBytes = bytesPer * channels;
  // Whole frames only: 10 data bytes of 16-bit stereo give 10 / 4 = 2 frames, and the last 2 bytes
  // are dropped.
  const size_t frames = image.dataBytes / frameBytes;
  if (frames == 0) return fail(error, "WAVE without samples");
  demo::Pcm pcm;
  pcm.rate = int(rate);
  pcm.channels = channels;
  pcm.samples.resize(frames * channels);
  const uint8_t* d = image.data;
  for (size_t i = 0; i < frames * channels; ++i, d += bytesPer) {
    float v;
    if (isFloat) {
      std::memcpy(&v, d, 4);
    } else if (bits == 8) {
      // 8-bit samples are unsigned with silence at 128, so 0 gives -1 and 255 gives 127/128.
      v = (int(d[0]) - 128) / 128.0f;
    } else if (bits == 16) {
      v = int16_t(u16(d)) / 32768.0f;
    } else if (bits == 24) {
      // The three bytes fill the top of the word so that the shift back copies the sign: FF FF FF
      // becomes 0xFFFFFF00, then -1.
      int32_t s = int32_t(uint32_t(d[0]) << 8 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 24) >> 8;
      v = s / 8388608.0f;
    } else {
      v = float(int32_t(u32(d)) / 2147483648.0);
    }
    pcm.samples[i] = v;
  }
  if (!demo::encodeOggBytes(pcm, quality, title, "", out)) return fail(error, "the Vorbis encoder refused the samples");
  return true;
}
