// CMp3: parsing the image, the PCM ring of up to 32 chunks, Fill, CopyPcm and Reset.
#include "audio/mp3_stream.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "app/error_log.h"
#include "audio/riff_reader.h"
#include "platform/text_codec.h"

// Streams a WAVE or MP3 image as PCM. Open copies the image, Parse finds the data and opens the
// converter, and Fill appends converted chunks to m_ring, which CopyPcm drains from the front.
// Valid PCM starts at offset 0 of m_ring and is m_valid bytes long, so the rest is moved down
// after a delivery. Methods that hold m_lock call others that take it again, so the lock has to be
// re-entrant.
int32_t CMp3::Open(const uint8_t* data, uint32_t size) {
  Close();
  if (!data) return 2;
  m_image.reset(new (std::nothrow) uint8_t[std::max<uint32_t>(size, 1)]);
  if (!m_image) {
    Log("%s", platform::sjis("CSoundBuffer:CreateStreamSoundBuffer メモリたりまへん\n").c_str());
    return 1;
  }
  std::memcpy(m_image.get(), data, size);
  m_imageSize = size;
  int32_t r;
  {
    CriticalSectionLock lock(m_lock);
    r = Parse();
  }
  if (r != 0) {
    Close();
    return r;
  }
  CriticalSectionLock lock(m_lock);
  // Up to 32 chunks of decoded PCM; a sound shorter than that gets a ring of its own length,
  // so short effects and voices stream like long ones.
  const uint64_t chunks = std::clamp<uint64_t>((uint64_t{m_dataSize} + m_chunk - 1) / m_chunk, 1, kRingChunks);
  // The chunk count is rounded up and the capacity is in decoded bytes: 100000 source bytes in
  // chunks of 4170 need 24 chunks, so the ring gets 24 times the output of one.
  const uint64_t capacity = chunks * m_chunkDestination;
  if (capacity == 0 || capacity > 0x7FFFFFFF) {
    Close();
    return 1;
  }
  m_capacity = static_cast<uint32_t>(capacity);
  m_ring.reset(new (std::nothrow) uint8_t[m_capacity]);
  if (!m_ring) {
    Close();
    return 1;
  }
  m_valid = 0;
  m_readPosition = 0;
  m_end = false;
  Fill(0);
  return 0;
}

int32_t CMp3::Parse() {
  CRiffReader riff;
  if (riff.Open(m_image.get(), m_imageSize) != 0) return 2;
  WaveImage wave;
  const int32_t w = ParseWaveImage(m_image.get(), m_imageSize, wave);
  // These two codes mean a WAVE without its format or data, and go to the caller. Other failures
  // fall through to the raw MP3 parser.
  if (w == 4 || w == 5) return w;
  if (w == 0) {
    platform::WaveFormat f;
    platform::readWaveFormat(wave.format, wave.formatBytes, f);
    m_chunk = f.blockAlign;
    if (f.formatTag == platform::kWaveFormatMpegLayer3 && wave.formatBytes >= sizeof(platform::Mp3WaveFormat)) {
      // MP3 in a WAVE has a block align of 1: one-byte chunks would never decode a frame, so
      // it is converted ten frames at a time, as a raw MP3 is.
      platform::Mp3WaveFormat mp3;
      std::memcpy(&mp3, wave.format, sizeof mp3);
      if (mp3.blockSize > 0) m_chunk = 10u * mp3.blockSize;
    }
    m_dataStart = wave.data;
    m_dataSize = wave.dataBytes;
    if (m_chunk == 0) return 1;
    const int32_t r = OpenConverter(std::span(wave.format, wave.formatBytes), m_dataStart, m_chunk);
    m_chunkDestination = m_destinationSize;
    return r;
  }
  Mp3Image image;
  if (ParseMp3Image(m_image.get(), m_imageSize, image) != 0 || image.record.blockSize == 0) return 1;
  m_mp3Format = image.record;
  // Ten frames at a time: a block size of 417 gives chunks of 4170 bytes.
  m_chunk = 10u * image.record.blockSize;
  m_dataStart = image.frame + 4;
  // ParseMp3Image refuses sizes of 4 or less, so this stays above zero.
  m_dataSize = image.size - 4;
  const auto* record = reinterpret_cast<const uint8_t*>(&m_mp3Format);
  const int32_t r = OpenConverter(std::span(record, sizeof m_mp3Format), m_dataStart, m_chunk - 4);
  m_chunkDestination = m_destinationSize;
  return r;
}

bool CMp3::RestartConverter() {
  using namespace platform;
  std::unique_ptr<AcmStream> fresh;
  // The new stream is opened before the old one is replaced, so a failure leaves the old one in
  // place.
  if (acmStreamOpen(&fresh, m_sourceFormat, m_destination, kAcmStreamOpenNonRealtime) != 0) return false;
  m_stream = std::move(fresh);
  return true;
}

int32_t CMp3::Fill(int32_t loop) {
  using namespace platform;
  CriticalSectionLock lock(m_lock);
  for (;;) {
    if (!m_ring) return 1;
    // Room for a whole chunk's output is required before any source is consumed; a full ring
    // therefore loses no data.
    if (uint64_t{m_capacity} < uint64_t{m_valid} + m_chunkDestination) return 2;
    // The last chunk may be short: 10000 bytes in chunks of 4170 are read as 4170, 4170 and 1660.
    // After the end n is 0, which skips the conversion and takes the end branch below.
    const uint32_t n = std::min(m_chunk, m_dataSize - m_readPosition);
    const uint8_t* source = m_dataStart + m_readPosition;
    m_readPosition += n;
    uint32_t produced = 0;
    if (n > 0) {
      AcmStreamHeader h;
      h.pbSrc = source;
      h.cbSrcLength = n;
      h.pbDst = m_ring.get() + m_valid;
      acmStreamSize(m_stream.get(), n, &h.cbDstLength, kAcmStreamSizeSource);
      // The converter's size estimate is cut to the room left, so the output cannot run past the
      // ring.
      h.cbDstLength = std::min(h.cbDstLength, m_capacity - m_valid);
      acmStreamPrepareHeader(m_stream.get(), &h);
      acmStreamConvert(m_stream.get(), &h, 0);
      acmStreamUnprepareHeader(m_stream.get(), &h);
      produced = h.cbDstLengthUsed;
      // m_readPosition has already moved on, so the next call tries the following chunk.
      if (produced == 0) return 3;
    }
    if (n == m_chunk) {
      m_valid += produced;
      continue;
    }
    static const std::string atEnd = platform::sjis("Mp3Fileの終端に来てるもよう");
    Log("%s", atEnd.c_str());
    m_end = true;
    m_valid += produced;
    if (loop) {
      // Only the position goes back here; the next Fill converts the data from its start.
      m_readPosition = 0;
    } else {
      std::memset(m_ring.get() + m_valid, 0, m_capacity - m_valid);
    }
    return 0;
  }
}

int32_t CMp3::CopyPcm(uint8_t* dst, uint32_t bytes, int32_t loop) {
  CriticalSectionLock lock(m_lock);
  if (!m_ring) return 1;
  // A request larger than the valid PCM is served in pieces. With 3000 bytes valid and 5000 asked
  // for, 3000 are copied, the ring is refilled and the loop goes on with the remaining 2000.
  while (m_valid < bytes) {
    static const std::string shortfall =
        platform::sjis("CMp3::CopyPcmで有効なバッファサイズより大きいサイズを要求された ValidSize");
    Log("%s %d demandSize %d", shortfall.c_str(), static_cast<int>(m_valid), static_cast<int>(bytes));
    const uint32_t copied = m_valid;
    std::memcpy(dst, m_ring.get(), copied);
    m_valid = 0;
    Fill(loop);
    if (m_valid == 0) {
      std::memset(dst + copied, 0, bytes - copied);
      return 99;
    }
    dst += copied;
    bytes -= copied;
  }
  std::memcpy(dst, m_ring.get(), bytes);
  // Source and destination can overlap, which memmove allows and memcpy does not.
  std::memmove(m_ring.get(), m_ring.get() + bytes, m_valid - bytes);
  m_valid -= bytes;
  return Fill(loop);
}

void CMp3::Reset() {
  CriticalSectionLock lock(m_lock);
  m_readPosition = 0;
  m_valid = 0;
  // A fresh decoder, so the rewound data does not begin with what the old position left.
  if (m_open) RestartConverter();
  Fill(0);
}

void CMp3::Close() {
  CriticalSectionLock lock(m_lock);
  CAcm::Close();
  // m_dataStart points into this image and is cleared with it. The null m_ring afterwards is what
  // makes Fill and CopyPcm return 1.
  m_image.reset();
  m_imageSize = 0;
  m_ring.reset();
  m_capacity = 0;
  m_valid = 0;
  m_readPosition = 0;
  m_dataStart = nullptr;
  m_dataSize = 0;
  m_chunk = 0;
  m_chunkDestination = 0;
  m_end = false;
}
