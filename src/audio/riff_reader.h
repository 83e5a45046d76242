// RIFF chunk walking over a block of memory (the multimedia I/O memory handler's job).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t MakeFourCC(char a, char b, char c, char d) {
  return static_cast<uint32_t>(static_cast<uint8_t>(a)) | static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

inline constexpr uint32_t kFourCCRiff = MakeFourCC('R', 'I', 'F', 'F');
inline constexpr uint32_t kFourCCWave = MakeFourCC('W', 'A', 'V', 'E');
inline constexpr uint32_t kFourCCFmt = MakeFourCC('f', 'm', 't', ' ');
inline constexpr uint32_t kFourCCData = MakeFourCC('d', 'a', 't', 'a');

inline constexpr uint32_t MMIO_FINDCHUNK = 0x0010;
inline constexpr uint32_t MMIO_FINDRIFF = 0x0020;
inline constexpr int32_t MMIOERR_CHUNKNOTFOUND = 265;
inline constexpr int32_t MMIOERR_CANNOTOPEN = 257;

// One chunk found by Descend: its id, the form type of a RIFF chunk, and where its data lies.
struct MmioChunk {
  uint32_t ckid = 0;
  uint32_t cksize = 0;     // data bytes, cut to what the block and the parent really hold
  uint32_t fccType = 0;    // RIFF/LIST only
  uint32_t dataOffset = 0; // offset of the chunk's data (after the form type for RIFF/LIST)
};

// A read-only RIFF file over caller's memory. Every chunk is kept inside the block and inside
// its parent, whatever sizes the headers claim.
class CRiffReader {
 public:
  // 0, or MMIOERR_CANNOTOPEN for a null block.
  int32_t Open(const uint8_t* data, size_t size);
  // Finds the next chunk inside `parent` (the whole block when null) from the current position:
  // with MMIO_FINDRIFF a RIFF chunk whose form type is chunk.fccType, with MMIO_FINDCHUNK a chunk
  // whose id is chunk.ckid, else the next chunk. On success the position is the chunk's data.
  // 0, or MMIOERR_CHUNKNOTFOUND.
  int32_t Descend(MmioChunk& chunk, const MmioChunk* parent, uint32_t flags);
  // Moves the position past the chunk (and its pad byte). 0.
  int32_t Ascend(const MmioChunk& chunk);

  const uint8_t* Data() const { return m_data; }
  size_t Size() const { return m_size; }
  uint32_t Position() const { return m_position; }

 private:
  const uint8_t* m_data = nullptr;
  uint32_t m_size = 0;
  uint32_t m_position = 0;
};

// A RIFF WAVE image split into its format record and its sample data.
struct WaveImage {
  const uint8_t* format = nullptr;
  uint32_t formatBytes = 0;
  const uint8_t* data = nullptr;
  uint32_t dataBytes = 0;
};

// 0 on success; 3 not a RIFF WAVE; 4 no "fmt " chunk (or one under 16 bytes); 5 no "data" chunk.
int32_t ParseWaveImage(const uint8_t* data, size_t size, WaveImage& out);
