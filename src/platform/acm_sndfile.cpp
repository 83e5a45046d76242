// Compressed WAVE data (MS ADPCM, IMA ADPCM, G.711, GSM and what else libsndfile reads) to
// 16-bit PCM. Each conversion reads a WAVE image made of our own header and the caller's bytes.
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/acm.h"

namespace platform {
namespace {

// Converts compressed WAVE data by showing each block to libsndfile as a complete file in memory.
// SndfileConverter keeps the format chunk and opens a fresh WaveReader for the first probe, for a
// size query and for each conversion. The reader builds a header with waveHeader and joins it to
// the caller's bytes through VirtualWave, whose callbacks libsndfile reads from. No decoder state
// passes from one conversion to the next, so each input must start at a codec block boundary.
void put32(uint8_t* p, uint32_t x) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(x >> (8 * i));
}

// A read-only WAVE image over a header and a data block (null data reads as zeros).
struct VirtualWave {
  // Header and data are borrowed, so both must outlive the reader that uses them.
  const std::vector<uint8_t>* header;
  const uint8_t* data;
  uint32_t dataBytes;
  sf_count_t position = 0;
  sf_count_t Length() const { return static_cast<sf_count_t>(header->size()) + dataBytes; }

  static sf_count_t length(void* user) { return static_cast<VirtualWave*>(user)->Length(); }
  static sf_count_t seek(sf_count_t offset, int whence, void* user) {
    auto* w = static_cast<VirtualWave*>(user);
    sf_count_t base = whence == SEEK_CUR ? w->position : whence == SEEK_END ? w->Length() : 0;
    const sf_count_t p = base + offset;
    // A position before the start is refused and leaves the old one in place; one past the end is
    // accepted, and reading there gives 0 bytes.
    if (p < 0) return -1;
    w->position = p;
    return p;
  }
  static sf_count_t read(void* ptr, sf_count_t count, void* user) {
    auto* w = static_cast<VirtualWave*>(user);
    auto* out = static_cast<uint8_t*>(ptr);
    sf_count_t total = 0;
    const sf_count_t headerBytes = static_cast<sf_count_t>(w->header->size());
    // Each pass copies from one part only, so a read may cross the border: with a 46-byte header,
    // 50 bytes from the start take 46 from the header and then 4 from the data.
    while (count > 0 && w->position < w->Length()) {
      sf_count_t n;
      if (w->position < headerBytes) {
        n = std::min(count, headerBytes - w->position);
        std::memcpy(out, w->header->data() + w->position, static_cast<size_t>(n));
      } else {
        const sf_count_t at = w->position - headerBytes;
        n = std::min(count, static_cast<sf_count_t>(w->dataBytes) - at);
        // Null data lets Open and DestinationSize ask libsndfile about a length without having
        // input bytes.
        if (w->data) std::memcpy(out, w->data + at, static_cast<size_t>(n));
        else std::memset(out, 0, static_cast<size_t>(n));
      }
      out += n, total += n, count -= n, w->position += n;
    }
    return total;
  }
  static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
  static sf_count_t tell(void* user) { return static_cast<VirtualWave*>(user)->position; }
};

SF_VIRTUAL_IO virtualIo() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = &VirtualWave::length;
  io.seek = &VirtualWave::seek;
  io.read = &VirtualWave::read;
  io.write = &VirtualWave::write;
  io.tell = &VirtualWave::tell;
  return io;
}

// The format record as the "fmt " chunk: 18 bytes plus its declared codec data, when present.
std::vector<uint8_t> formatChunk(std::span<const uint8_t> source) {
  WaveFormat f;
  if (!readWaveFormat(source.data(), source.size(), f)) return {};
  // Cut to what is really there, so a record that declares more codec data than it holds is not
  // read past its end. Below 18 bytes there is no codec data count, and the basic 16 bytes are
  // taken.
  const size_t n = source.size() >= 18 ? std::min<size_t>(source.size(), 18u + f.cbSize) : 16;
  return std::vector<uint8_t>(source.data(), source.data() + n);
}

// Header for a data block of `dataBytes` bytes.
std::vector<uint8_t> waveHeader(const std::vector<uint8_t>& fmt, uint32_t dataBytes) {
  const uint32_t fmtBytes = static_cast<uint32_t>(fmt.size());
  // RIFF chunks start at even offsets: 19 format bytes take 20, while the chunk's own size field
  // still says 19.
  const uint32_t fmtPadded = fmtBytes + (fmtBytes & 1);
  std::vector<uint8_t> h(12 + 8 + fmtPadded + 8, 0);
  uint8_t* p = h.data();
  std::memcpy(p, "RIFF", 4);
  // Counts everything after the first 8 bytes: 50 format bytes and 1024 data bytes give 4 + 8 + 50
  // + 8 + 1024 = 1094.
  put32(p + 4, 4 + 8 + fmtPadded + 8 + dataBytes);
  std::memcpy(p + 8, "WAVE", 4);
  std::memcpy(p + 12, "fmt ", 4);
  put32(p + 16, fmtBytes);
  if (fmtBytes > 0) std::memcpy(p + 20, fmt.data(), fmtBytes);
  std::memcpy(p + 20 + fmtPadded, "data", 4);
  put32(p + 24 + fmtPadded, dataBytes);
  return h;
}

// An open reader over a block; frames() 0 and ok false when libsndfile refuses it.
class WaveReader {
 public:
  WaveReader(const std::vector<uint8_t>& fmt, const uint8_t* data, uint32_t bytes)
      : m_header(waveHeader(fmt, bytes)), m_wave{&m_header, data, bytes} {
    SF_VIRTUAL_IO io = virtualIo();
    // libsndfile keeps the address of m_wave and passes it to each callback, so the reader must
    // stay where it was built.
    m_file = sf_open_virtual(&io, SFM_READ, &m_info, &m_wave);
  }
  ~WaveReader() {
    // Runs before the members are destroyed, so callbacks made while closing still find the header
    // and position.
    if (m_file) sf_close(m_file);
  }
  // A copy would have its m_wave pointing at the other reader's header, and both would close the
  // same file.
  WaveReader(const WaveReader&) = delete;
  WaveReader& operator=(const WaveReader&) = delete;
  bool ok() const { return m_file != nullptr && m_info.channels > 0; }
  const SF_INFO& info() const { return m_info; }
  sf_count_t read(int16_t* out, sf_count_t frames) { return sf_readf_short(m_file, out, frames); }

 private:
  std::vector<uint8_t> m_header;
  VirtualWave m_wave;
  SF_INFO m_info{};
  SNDFILE* m_file = nullptr;
};

class SndfileConverter final : public AcmStream {
 public:
  explicit SndfileConverter(std::span<const uint8_t> source) : m_fmt(formatChunk(source)) {
    readWaveFormat(source.data(), source.size(), m_source);
  }

  bool Open() {
    // Four blocks of silence are enough to learn whether the codec is accepted; the minimum of 1
    // keeps the length above zero when the record gives no block size.
    const uint32_t probe = std::max<uint32_t>(m_source.blockAlign, 1) * 4;
    WaveReader reader(m_fmt, nullptr, probe);
    // Output sizes are computed from the record's channel count, so a reader that reports another
    // count would write a different amount than expected.
    if (!reader.ok() || reader.info().channels != m_source.channels) return false;
    m_destination = Pcm16FormatOf(m_source);
    return true;
  }

  uint32_t DestinationSize(uint32_t sourceBytes) override {
    // Opening a reader is costly next to this comparison, so a repeated query for the same length
    // gets the stored answer.
    if (sourceBytes == m_lastSizeIn) return m_lastSizeOut;
    WaveReader reader(m_fmt, nullptr, sourceBytes);
    // Uses the frame count libsndfile reports on opening, without decoding: 1000 stereo frames
    // give 4000 bytes. A refused format gives 0.
    uint64_t bytes = reader.ok() ? static_cast<uint64_t>(reader.info().frames) * m_destination.blockAlign : 0;
    m_lastSizeIn = sourceBytes;
    m_lastSizeOut = static_cast<uint32_t>(std::min<uint64_t>(bytes, 0x7FFFFFFF));
    return m_lastSizeOut;
  }

  int32_t Convert(AcmStreamHeader& h) override {
    // The used counts stay at the zeros acmStreamConvert has just set.
    if (h.cbSrcLength == 0) return kMmsyserrNoError;
    WaveReader reader(m_fmt, h.pbSrc, h.cbSrcLength);
    if (!reader.ok()) return kMmsyserrError;
    // Whole frames only: 1001 bytes of room at 4 bytes per frame allow 250 frames.
    const sf_count_t room = h.cbDstLength / m_destination.blockAlign;
    const sf_count_t frames = reader.read(reinterpret_cast<int16_t*>(h.pbDst), room);
    // The whole input counts as used, and samples beyond the room are not kept for a later call,
    // so the output buffer should be sized with DestinationSize first.
    h.cbSrcLengthUsed = h.cbSrcLength;
    h.cbDstLengthUsed = static_cast<uint32_t>(std::max<sf_count_t>(frames, 0)) * m_destination.blockAlign;
    return kMmsyserrNoError;
  }

 private:
  std::vector<uint8_t> m_fmt;
  WaveFormat m_source;
  // Starts at a length that stands for no query yet, so the first ordinary request opens a reader.
  uint32_t m_lastSizeIn = UINT32_MAX;
  uint32_t m_lastSizeOut = 0;
};

}  // namespace

bool sndfileAccepts(std::span<const uint8_t> source) {
  WaveFormat f;
  if (!readWaveFormat(source.data(), source.size(), f) || f.channels == 0) return false;
  // Tries the format on a throwaway converter, the same test openSndfileConverter applies, so both
  // give the same verdict on a record.
  SndfileConverter c(source);
  return c.Open();
}

std::unique_ptr<AcmStream> openSndfileConverter(std::span<const uint8_t> source) {
  WaveFormat f;
  if (!readWaveFormat(source.data(), source.size(), f) || f.channels == 0) return nullptr;
  auto c = std::make_unique<SndfileConverter>(source);
  // The null result becomes kAcmErrNotPossible in acmStreamOpen.
  if (!c->Open()) return nullptr;
  return c;
}

}  // namespace platform
