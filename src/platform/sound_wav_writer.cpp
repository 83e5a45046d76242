// WAV output of the mixer: a canonical 44-byte header followed by the samples.
#include "platform/sound_wav_writer.h"

#include <cstring>

#include "platform/sound_format.h"

namespace platform {
namespace {

#pragma pack(push, 1)
// Written to disk as raw memory, so field order, widths and the 1-byte packing are themselves the
// file layout.
struct CanonicalWavHeader {
  char riff[4];
  uint32_t riffSize;
  char wave[4];
  char fmt[4];
  uint32_t fmtSize;
  uint16_t formatTag;
  uint16_t channels;
  uint32_t samplesPerSec;
  uint32_t avgBytesPerSec;
  uint16_t blockAlign;
  uint16_t bitsPerSample;
  char data[4];
  uint32_t dataSize;
};
#pragma pack(pop)
static_assert(sizeof(CanonicalWavHeader) == 44);
static_assert(offsetof(CanonicalWavHeader, dataSize) == 40);

CanonicalWavHeader makeHeader(uint64_t dataBytes) {
  // Clamps so that riffSize, 36 more than the data size, still fits 32 bits: at most 4,294,967,259
  // data bytes, which makes riffSize exactly 0xFFFFFFFF.
  const uint32_t size = dataBytes > 0xFFFFFFFFull - 36 ? 0xFFFFFFFFu - 36 : static_cast<uint32_t>(dataBytes);
  CanonicalWavHeader h{};
  std::memcpy(h.riff, "RIFF", 4);
  // RIFF counts what follows this field: the 44-byte header less its first 8 bytes, plus the
  // samples.
  h.riffSize = 36 + size;
  std::memcpy(h.wave, "WAVE", 4);
  std::memcpy(h.fmt, "fmt ", 4);
  h.fmtSize = 16;
  h.formatTag = kWaveFormatPcm;
  h.channels = kMixChannels;
  h.samplesPerSec = kMixRate;
  h.avgBytesPerSec = kMixRate * kMixChannels * 2;
  h.blockAlign = kMixChannels * 2;
  h.bitsPerSample = 16;
  std::memcpy(h.data, "data", 4);
  h.dataSize = size;
  return h;
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path) {
  m_file = std::fopen(path.string().c_str(), "wb");
  if (!m_file) return;
  const CanonicalWavHeader h = makeHeader(0);
  // A failed header write leaves m_file null, so IsOpen reports false and Append and Close do
  // nothing.
  if (std::fwrite(&h, sizeof h, 1, m_file) != 1) {
    std::fclose(m_file);
    m_file = nullptr;
  }
}

WavWriter::~WavWriter() { Close(); }

void WavWriter::Append(const int16_t* frames, uint32_t count) {
  if (!m_file || count == 0) return;
  const size_t bytes = static_cast<size_t>(count) * kMixChannels * 2;
  // With an item size of 1, fwrite returns bytes, so a short write adds only what was accepted and
  // Close patches in that count.
  m_dataBytes += std::fwrite(frames, 1, bytes, m_file);
}

void WavWriter::Close() {
  if (!m_file) return;
  const CanonicalWavHeader h = makeHeader(m_dataBytes);
  std::fseek(m_file, 0, SEEK_SET);
  std::fwrite(&h, sizeof h, 1, m_file);
  std::fclose(m_file);
  // Makes a second Close harmless, such as the destructor's after an explicit one.
  m_file = nullptr;
}

}  // namespace platform
