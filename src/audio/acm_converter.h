// CAcm: compressed WAVE or raw MP3 data converted to PCM through the conversion service.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "audio/mp3_header.h"
#include "platform/acm.h"

class CAcm {
 public:
  CAcm() = default;
  virtual ~CAcm() { Close(); }
  CAcm(const CAcm&) = delete;
  CAcm& operator=(const CAcm&) = delete;

  // A raw MP3 image (see ParseMp3Image for the codes); on success the converter is open over
  // the image from 4 bytes after the first frame's start.
  virtual int32_t Open(const uint8_t* data, uint32_t size);
  // 0; 1 no PCM format suggested; 2 the stream cannot be opened; 3 no size; 4 size 0.
  // `format` is the whole source format record as stored.
  virtual int32_t OpenConverter(std::span<const uint8_t> format, const uint8_t* data, uint32_t size);
  // Converts the whole source into dst (room for GetDestinationSize bytes): 0; 1 not open;
  // 2 prepare failed; 3 convert failed.
  virtual int32_t ConvertAll(uint8_t* dst);

  const platform::WaveFormat* GetFormat() const { return m_open ? &m_destination : nullptr; }
  uint32_t GetDestinationSize() const { return m_open ? m_destinationSize : 0; }
  uint32_t GetConvertedBytes() const { return m_header.cbDstLengthUsed; }
  bool IsOpen() const { return m_open; }
  virtual void Close();

 protected:
  std::span<const uint8_t> m_sourceFormat;
  const uint8_t* m_sourceData = nullptr;
  uint32_t m_sourceSize = 0;
  platform::WaveFormat m_destination;
  std::unique_ptr<platform::AcmStream> m_stream;
  platform::AcmStreamHeader m_header;
  uint32_t m_destinationSize = 0;
  platform::Mp3WaveFormat m_mp3Format;
  bool m_open = false;
};
