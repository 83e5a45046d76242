// CMp3: an MP3 or RIFF WAVE image converted chunk by chunk into a PCM ring for streaming.
#pragma once
#include <cstdint>
#include <memory>

#include "app/critical_section.h"
#include "audio/acm_converter.h"

class CMp3 : public CAcm {
 public:
  CMp3() = default;
  ~CMp3() override { Close(); }

  // The ring holds this many chunks of decoded PCM, or the whole sound when it is shorter.
  static constexpr uint32_t kRingChunks = 32;

  // Copies and parses the image (RIFF WAVE of any convertible format, else raw MP3) and
  // pre-fills the ring: 0; 1 refused; 2 no block; 4 no "fmt "; 5 no "data"; or the
  // converter's code.
  int32_t Open(const uint8_t* data, uint32_t size) override;
  // Delivers `bytes` PCM bytes: 0 or 2 (ring refilled or full), 3 (a chunk gave nothing),
  // 1 not open, 99 the data has ended and the rest of dst is zeroed.
  int32_t CopyPcm(uint8_t* dst, uint32_t bytes, int32_t loop);
  // 0 the data ended (rewound when looping); 1 no ring; 2 the ring is full; 3 no output.
  int32_t Fill(int32_t loop);
  // Back to the data start with an empty ring, then pre-filled again.
  void Reset();
  void Close() override;

  bool AtEnd() const { return m_end; }
  uint32_t ValidBytes() const { return m_valid; }
  uint32_t RingCapacity() const { return m_capacity; }
  uint32_t ChunkBytes() const { return m_chunk; }

 private:
  int32_t Parse();
  bool RestartConverter();

  bool m_end = false;
  uint32_t m_chunk = 0;
  uint32_t m_valid = 0;
  std::unique_ptr<uint8_t[]> m_image;
  uint32_t m_imageSize = 0;
  const uint8_t* m_dataStart = nullptr;
  uint32_t m_dataSize = 0;
  uint32_t m_readPosition = 0;
  std::unique_ptr<uint8_t[]> m_ring;
  uint32_t m_capacity = 0;
  uint32_t m_chunkDestination = 0;
  CCriticalSection m_lock;
};
