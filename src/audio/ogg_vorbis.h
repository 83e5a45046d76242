// COggVorbis: an Ogg Vorbis image in memory decoded to 16-bit PCM on demand, with looping.
#pragma once
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <vector>

#include "app/critical_section.h"
#include "platform/sound_format.h"

class COggVorbis {
 public:
  // The block libvorbisfile reads through our callbacks.
  struct MemoryBlock {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    uint32_t position = 0;
    bool owned = false;
  };

  COggVorbis() = default;
  ~COggVorbis() { Close(); }
  COggVorbis(const COggVorbis&) = delete;
  COggVorbis& operator=(const COggVorbis&) = delete;

  // Over the caller's memory, which must outlive the decoder: 0; 1 null data; 2 no "OggS";
  // 3 libvorbisfile refused the stream.
  int32_t Open(const uint8_t* data, uint32_t size);
  // Over a private copy: 0; 1 null data or refused; 2 no "OggS".
  int32_t OpenCopy(const uint8_t* data, uint32_t size);

  const platform::WaveFormat* GetFormat() const { return m_open ? &m_format : nullptr; }
  uint32_t GetTotalBytes() const { return m_open ? m_totalBytes : 0; }
  bool IsOpen() const { return m_open; }

  // Fills `bytes` bytes of dst: 0 from the carry alone, 1 decoded (looping at the end when
  // asked), 99 the stream ended without loop and the rest of dst is zeroed.
  int32_t CopyPcm(uint8_t* dst, uint32_t bytes, int32_t loop);
  void ClearCarry();
  void SeekTime(uint32_t ms);
  void Close();

  // The memory callbacks (public so tests can drive them as libvorbisfile does).
  static size_t ReadMemory(void* ptr, size_t size, size_t count, void* source);
  static int SeekMemory(void* source, ogg_int64_t offset, int origin);
  static int CloseMemory(void* source);
  static long TellMemory(void* source);

  // Bytes held back from the last decode.
  uint32_t CarryBytes() const { return m_carryBytes; }

  static constexpr uint32_t kRequestBytes = 4096;

 private:
  int32_t OpenBlock(const uint8_t* data, uint32_t size, bool copy);

  uint32_t m_totalBytes = 0;
  bool m_open = false;
  MemoryBlock m_block;
  std::vector<uint8_t> m_copy;
  platform::WaveFormat m_format;
  OggVorbis_File m_file{};
  uint8_t m_carry[kRequestBytes] = {};
  uint32_t m_carryBytes = 0;
  CCriticalSection m_lock;
};
