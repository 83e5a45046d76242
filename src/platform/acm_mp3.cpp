// MPEG layer III to 16-bit PCM through libmpg123, fed from memory in pieces of any size.
#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/acm.h"

namespace platform {
namespace {

// Decodes an MP3 stream piece by piece into PCM. Open pins the decoder to one output format and
// works out the bytes per frame, from which DestinationSize estimates the output. Convert first
// hands out samples left from the previous call, then feeds the new bytes and drains the decoder,
// keeping what does not fit in m_pending. Because decoder and leftovers live in the converter, the
// pieces of one stream must pass through the same object in order.
constexpr uint32_t kSamplesPerFrame = 1152;

bool initLibrary() {
  static std::once_flag once;
  static bool ok = false;
  // Runs once for the process; the result is kept, so a failed start also refuses later
  // converters.
  std::call_once(once, [] { ok = mpg123_init() == MPG123_OK; });
  return ok;
}

class Mp3Converter final : public AcmStream {
 public:
  ~Mp3Converter() override {
    // Also frees the handle when Open fails after creating it.
    if (m_handle) mpg123_delete(m_handle);
  }

  bool Open(const WaveFormat& source, std::span<const uint8_t> record) {
    if (!initLibrary() || source.channels < 1 || source.channels > 2) return false;
    int error = 0;
    m_handle = mpg123_new(nullptr, &error);
    if (!m_handle) return false;
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clears the decoder's list of allowed formats first, so the one added next is the only output
    // it can give.
    mpg123_format_none(m_handle);
    if (mpg123_format(m_handle, static_cast<long>(source.samplesPerSec),
                      source.channels == 1 ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK)
      return false;
    if (mpg123_open_feed(m_handle) != MPG123_OK) return false;
    // Bytes of one frame: the record's block size, else from the average rate.
    Mp3WaveFormat mp3{};
    // A short record leaves mp3 zeroed, and the zero block size then selects the calculation from
    // the average rate.
    if (source.cbSize >= 12 && record.size() >= sizeof(Mp3WaveFormat)) std::memcpy(&mp3, record.data(), sizeof mp3);
    m_frameBytes = mp3.blockSize;
    if (m_frameBytes == 0 && source.samplesPerSec > 0)
      m_frameBytes = static_cast<uint32_t>(uint64_t{source.avgBytesPerSec} * kSamplesPerFrame / source.samplesPerSec);
    if (m_frameBytes == 0) return false;  // free-format or damaged record: no frame size
    m_destination = Pcm16FormatOf(source);
    return true;
  }

  uint32_t DestinationSize(uint32_t sourceBytes) override {
    // The frames the bytes hold (output beyond this waits for the next call).
    const uint64_t frames = (uint64_t{sourceBytes} + m_frameBytes - 1) / m_frameBytes;
    // With 417-byte frames, 1000 bytes round up to 3 frames, or 3 × 1152 × 4 = 13824 bytes in
    // stereo. The cap keeps the result within 31 bits.
    return static_cast<uint32_t>(std::min<uint64_t>(frames * kSamplesPerFrame * m_destination.blockAlign, 0x7FFFFFFF));
  }

  int32_t Convert(AcmStreamHeader& h) override {
    // Older samples go out before new ones are decoded, which keeps the sound in order.
    uint32_t produced = TakePending(h.pbDst, h.cbDstLength);
    if (h.cbSrcLength > 0) {
      if (mpg123_feed(m_handle, h.pbSrc, h.cbSrcLength) != MPG123_OK) return kMmsyserrError;
    }
    h.cbSrcLengthUsed = h.cbSrcLength;
    // The bound ends the loop even if the decoder kept reporting success without running dry.
    for (int guard = 0; guard < (1 << 20); ++guard) {
      uint8_t* out = h.pbDst + produced;
      size_t room = h.cbDstLength - produced;
      uint8_t spill[8192];
      // Once the caller's buffer is full, decoding goes on into spill, so the fed bytes are still
      // worked off and their samples wait in m_pending.
      const bool toSpill = room == 0;
      if (toSpill) out = spill, room = sizeof spill;
      size_t done = 0;
      const int r = mpg123_read(m_handle, out, room, &done);
      if (toSpill) {
        m_pending.insert(m_pending.end(), spill, spill + done);
      } else {
        produced += static_cast<uint32_t>(done);
      }
      // A new-format report is not an end: it announces the stream's format, and samples follow on
      // later reads.
      if (r == MPG123_NEW_FORMAT || r == MPG123_OK) continue;
      break;  // MPG123_NEED_MORE, MPG123_DONE or an error: nothing more from these bytes
    }
    h.cbDstLengthUsed = produced;
    return kMmsyserrNoError;
  }

 private:
  uint32_t TakePending(uint8_t* dst, uint32_t room) {
    const uint32_t n = static_cast<uint32_t>(std::min<size_t>(room, m_pending.size() - m_pendingStart));
    if (n > 0) std::memcpy(dst, m_pending.data() + m_pendingStart, n);
    m_pendingStart += n;
    // A partial take only moves the start index; the storage is emptied once all of it has been
    // delivered.
    if (m_pendingStart == m_pending.size()) m_pending.clear(), m_pendingStart = 0;
    return n;
  }

  mpg123_handle* m_handle = nullptr;
  uint32_t m_frameBytes = 1;
  std::vector<uint8_t> m_pending;
  size_t m_pendingStart = 0;
};

}  // namespace

std::unique_ptr<AcmStream> openMp3Converter(const WaveFormat& source, std::span<const uint8_t> record) {
  auto c = std::make_unique<Mp3Converter>();
  if (!c->Open(source, record)) return nullptr;
  return c;
}

}  // namespace platform
