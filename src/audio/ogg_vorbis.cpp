// Ogg Vorbis decoding through libvorbisfile over memory callbacks, 4096 bytes per request.
#include "audio/ogg_vorbis.h"

#include <algorithm>
#include <cstring>

#include "app/error_log.h"
#include "platform/text_codec.h"

namespace {

// Decodes an Ogg Vorbis image in memory to 16-bit PCM. OpenBlock gives libvorbisfile callbacks
// that work on m_block, checks the stream and fills in the format. CopyPcm decodes piece by piece
// and keeps what the caller did not ask for in m_carry, which the next call delivers first. After
// Open, unlike OpenCopy, the caller's bytes have to stay valid until Close, because the callbacks
// read from them.
COggVorbis::MemoryBlock* blockOf(void* source) {
  return source ? reinterpret_cast<COggVorbis::MemoryBlock*>(source) : nullptr;
}

// Consecutive decode errors after which a stream is treated as ended.
constexpr int kMaxHoles = 64;

}  // namespace

size_t COggVorbis::ReadMemory(void* ptr, size_t size, size_t count, void* source) {
  MemoryBlock* b = blockOf(source);
  if (!b) return static_cast<size_t>(-1);
  if (size == 0 || count == 0) return 0;
  // SeekMemory accepts positions past the end; without this test the subtraction below would wrap
  // around.
  if (b->position >= b->size) return 0;
  size_t n = size * count;
  n = std::min<size_t>(n, b->size - b->position);
  std::memcpy(ptr, b->data + b->position, n);
  b->position += static_cast<uint32_t>(n);
  return n / size;
}

int COggVorbis::SeekMemory(void* source, ogg_int64_t offset, int origin) {
  MemoryBlock* b = blockOf(source);
  if (!b) return -1;
  // Only the low 32 bits count, taken as signed, so an offset of -200 from the end of a 1000-byte
  // block leads to 800.
  const int32_t low = static_cast<int32_t>(static_cast<uint32_t>(offset));
  int64_t target;
  switch (origin) {
    case 0: target = low; break;
    case 1: target = int64_t{b->position} + low; break;
    case 2: target = int64_t{b->size} + low; break;
    default:
      Log("%s", platform::sjis("COggVorbis::fseek_memoryで無効なorigin").c_str());
      b->position = 0;
      return 0;
  }
  // A refused seek leaves the position where it was.
  if (target < 0) return -1;
  b->position = static_cast<uint32_t>(std::min<int64_t>(target, 0xFFFFFFFFll));
  return 0;
}

// Nothing is freed here: the block is a member, and Close releases the copied bytes.
int COggVorbis::CloseMemory(void* source) { return source ? 0 : -1; }

long COggVorbis::TellMemory(void* source) {
  MemoryBlock* b = blockOf(source);
  return b ? static_cast<long>(b->position) : -1;
}

int32_t COggVorbis::Open(const uint8_t* data, uint32_t size) {
  if (!data) return 1;
  return OpenBlock(data, size, false);
}

int32_t COggVorbis::OpenCopy(const uint8_t* data, uint32_t size) {
  if (!data) return 1;
  const int32_t r = OpenBlock(data, size, true);
  // A stream that OpenBlock refuses with 3 is reported as 1 here, the same code as null data.
  return r == 3 ? 1 : r;
}

int32_t COggVorbis::OpenBlock(const uint8_t* data, uint32_t size, bool copy) {
  // Tested before Close, so data without the Ogg signature leaves a stream that is already open
  // untouched.
  if (size < 4 || std::memcmp(data, "OggS", 4) != 0) return 2;
  Close();
  CriticalSectionLock lock(m_lock);
  if (copy) {
    m_copy.assign(data, data + size);
    // The block points into m_copy, which must not change size while the stream is open.
    m_block.data = m_copy.data();
    m_block.owned = true;
  } else {
    m_block.data = data;
    m_block.owned = false;
  }
  m_block.size = size;
  m_block.position = 0;
  ov_callbacks callbacks{&COggVorbis::ReadMemory, &COggVorbis::SeekMemory, &COggVorbis::CloseMemory,
                         &COggVorbis::TellMemory};
  // On failure libvorbisfile has already cleared m_file itself, so ov_clear is not called here.
  if (ov_open_callbacks(&m_block, &m_file, nullptr, 0, callbacks) < 0) {
    m_copy.clear();
    m_copy.shrink_to_fit();
    m_block = MemoryBlock{};
    m_file = OggVorbis_File{};
    return 3;
  }
  vorbis_info* info = ov_info(&m_file, -1);
  const ogg_int64_t samples = ov_pcm_total(&m_file, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1000 || info->rate > 192000 || samples < 0) {
    // A stream the device cannot play is refused like one libvorbisfile refuses.
    ov_clear(&m_file);
    m_copy.clear();
    m_block = MemoryBlock{};
    m_file = OggVorbis_File{};
    return 3;
  }
  // Two bytes per sample and channel: 441000 stereo samples make 1764000 bytes.
  const uint64_t total = uint64_t(info->channels) * 2 * uint64_t(samples);
  m_totalBytes = static_cast<uint32_t>(std::min<uint64_t>(total, 0x7FFFFFFFu));
  m_format = platform::WaveFormat{};
  m_format.formatTag = platform::kWaveFormatPcm;
  m_format.channels = static_cast<uint16_t>(info->channels);
  m_format.samplesPerSec = static_cast<uint32_t>(info->rate);
  m_format.avgBytesPerSec = m_format.channels * 2 * m_format.samplesPerSec;
  m_format.blockAlign = static_cast<uint16_t>(m_format.channels * 2);
  m_format.bitsPerSample = 16;
  m_format.cbSize = 18;
  m_carryBytes = 0;
  m_open = true;
  return 0;
}

int32_t COggVorbis::CopyPcm(uint8_t* dst, uint32_t bytes, int32_t loop) {
  CriticalSectionLock lock(m_lock);
  Log("COggVorbis::CopyPcm %d", static_cast<int>(bytes));
  // Enough is left over from the last call, so nothing is decoded.
  if (m_carryBytes >= bytes) {
    std::memcpy(dst, m_carry, bytes);
    std::memmove(m_carry, m_carry + bytes, m_carryBytes - bytes);
    m_carryBytes -= bytes;
    return 0;
  }
  uint32_t filled = m_carryBytes;
  std::memcpy(dst, m_carry, m_carryBytes);
  m_carryBytes = 0;
  if (!m_open) {
    std::memset(dst + filled, 0, bytes - filled);
    return 99;
  }
  // A rewind that yields nothing (a stream without samples) ends the request instead of looping.
  bool rewoundEmpty = false;
  int holes = 0;
  for (;;) {
    char tmp[kRequestBytes];
    int section = 0;
    // Asks for little-endian, signed 16-bit samples; the call may return fewer bytes than
    // requested.
    const long n = ov_read(&m_file, tmp, kRequestBytes, 0, 2, 1, &section);
    if (n < 0) {
      // The 64th error in a row falls through to the end handling below, so a stream that keeps
      // failing cannot hold the caller here.
      if (++holes < kMaxHoles) continue;  // a hole: read again
    } else {
      holes = 0;
    }
    if (n > 0) {
      rewoundEmpty = false;
      const uint32_t got = static_cast<uint32_t>(n);
      // For 5000 bytes and two reads of 4096, the second gives 904 to the caller and leaves 3192
      // in m_carry. At least one byte is taken here, so the remainder is smaller than one request.
      if (filled + got >= bytes) {
        const uint32_t take = bytes - filled;
        std::memcpy(dst + filled, tmp, take);
        m_carryBytes = got - take;
        std::memcpy(m_carry, tmp + take, m_carryBytes);
        return 1;
      }
      std::memcpy(dst + filled, tmp, got);
      filled += got;
      continue;
    }
    // The end of the stream (or one that keeps failing).
    if (loop == 1 && !rewoundEmpty && ov_pcm_seek(&m_file, 0) == 0) {
      rewoundEmpty = true;
      continue;
    }
    std::memset(dst + filled, 0, bytes - filled);
    // A looping request that got some PCM counts as still running, even if its tail is silence.
    return loop == 1 && filled > 0 ? 1 : 99;
  }
}

void COggVorbis::ClearCarry() {
  m_carryBytes = 0;
  std::memset(m_carry, 0, sizeof m_carry);
}

void COggVorbis::SeekTime(uint32_t ms) {
  // m_carry is left alone, so PCM decoded before the seek is delivered first unless ClearCarry is
  // called.
  if (m_open) ov_time_seek(&m_file, ms * 0.001);
}

void COggVorbis::Close() {
  CriticalSectionLock lock(m_lock);
  // ov_clear calls CloseMemory with the address of m_block, so it runs before the block and the
  // copied bytes are reset.
  if (m_open) ov_clear(&m_file);
  m_file = OggVorbis_File{};
  m_open = false;
  m_copy.clear();
  m_copy.shrink_to_fit();
  m_block = MemoryBlock{};
  m_totalBytes = 0;
  m_format = platform::WaveFormat{};
  ClearCarry();
}
