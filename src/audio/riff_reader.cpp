// RIFF chunk walking with every header checked against the block and the parent chunk.
#include "audio/riff_reader.h"

#include <algorithm>
#include <cstring>

namespace {

// Finds chunks in a RIFF image held in memory and picks out the format record and the samples of a
// WAVE. Descend walks chunk headers forward from the reader's position and stops inside the chunk
// it finds; Ascend then steps over that chunk so that the one after it can be looked for.
// ParseWaveImage chains these calls and hands back pointers into the caller's block, which must
// therefore outlive the result.
uint32_t read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

}  // namespace

int32_t CRiffReader::Open(const uint8_t* data, size_t size) {
  if (!data) return MMIOERR_CANNOTOPEN;
  m_data = data;
  m_size = static_cast<uint32_t>(std::min<size_t>(size, 0xFFFFFFFFu));
  m_position = 0;
  return 0;
}

int32_t CRiffReader::Descend(MmioChunk& chunk, const MmioChunk* parent, uint32_t flags) {
  if (!m_data) return MMIOERR_CHUNKNOTFOUND;
  uint32_t end = m_size;
  if (parent) end = std::min<uint64_t>(end, uint64_t{parent->dataOffset} + parent->cksize);
  uint32_t pos = std::max(m_position, parent ? parent->dataOffset : 0u);
  while (uint64_t{pos} + 8 <= end) {
    const uint32_t id = read32(m_data + pos);
    const uint32_t claimed = read32(m_data + pos + 4);
    const uint32_t start = pos + 8;
    // A claimed size is cut to what is left: 5000 claimed with 100 bytes remaining becomes 100.
    // The loop condition keeps start at or below end, so the subtraction cannot wrap.
    const uint32_t size = static_cast<uint32_t>(std::min<uint64_t>(claimed, end - start));
    const bool isList = id == kFourCCRiff || id == MakeFourCC('L', 'I', 'S', 'T');
    uint32_t form = 0;
    if (isList && size >= 4) form = read32(m_data + start);
    bool match;
    if (flags & MMIO_FINDRIFF) match = id == kFourCCRiff && size >= 4 && form == chunk.fccType;
    else if (flags & MMIO_FINDCHUNK) match = id == chunk.ckid;
    else match = true;
    if (match) {
      chunk.ckid = id;
      if (isList && size >= 4) {
        chunk.fccType = form;
        chunk.dataOffset = start + 4;
        chunk.cksize = size - 4;
      } else {
        chunk.dataOffset = start;
        chunk.cksize = size;
      }
      m_position = chunk.dataOffset;
      return 0;
    }
    // Chunk data is padded to an even length: 5 bytes at offset 20 put the next header at 26. The
    // sum is 64-bit so that it cannot wrap.
    const uint64_t next = uint64_t{start} + size + (size & 1);
    if (next > end) break;
    pos = static_cast<uint32_t>(next);
  }
  return MMIOERR_CHUNKNOTFOUND;
}

int32_t CRiffReader::Ascend(const MmioChunk& chunk) {
  const uint64_t next = uint64_t{chunk.dataOffset} + chunk.cksize + (chunk.cksize & 1);
  m_position = static_cast<uint32_t>(std::min<uint64_t>(next, m_size));
  return 0;
}

int32_t ParseWaveImage(const uint8_t* data, size_t size, WaveImage& out) {
  CRiffReader riff;
  if (riff.Open(data, size) != 0) return 3;
  MmioChunk wave;
  wave.fccType = kFourCCWave;
  if (riff.Descend(wave, nullptr, MMIO_FINDRIFF) != 0) return 3;
  MmioChunk fmt;
  fmt.ckid = kFourCCFmt;
  if (riff.Descend(fmt, &wave, MMIO_FINDCHUNK) != 0 || fmt.cksize < 16) return 4;
  out.format = data + fmt.dataOffset;
  out.formatBytes = fmt.cksize;
  // Without this step the search below would read the format bytes as chunk headers. It only runs
  // forward, so samples stored ahead of the format are not found.
  riff.Ascend(fmt);
  MmioChunk chunk;
  chunk.ckid = kFourCCData;
  if (riff.Descend(chunk, &wave, MMIO_FINDCHUNK) != 0) return 5;
  out.data = data + chunk.dataOffset;
  out.dataBytes = chunk.cksize;
  return 0;
}
