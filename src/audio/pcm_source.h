// CPcmSource: 16-bit PCM made elsewhere (a movie's sound track) that a streaming sound buffer
// reads as it would a decoder's output.
#pragma once
#include <cstdint>

#include "platform/sound_format.h"

class CPcmSource {
 public:
  virtual ~CPcmSource() = default;
  // The PCM format of what CopyPcm writes.
  virtual const platform::WaveFormat& Format() const = 0;
  // Fills `bytes` bytes of dst: 1 read, 99 the source has ended (the rest of dst is zeroed).
  // Runs on the refill timer's thread, under the buffer's lock.
  virtual int32_t CopyPcm(uint8_t* dst, uint32_t bytes) = 0;
  // Back to the start (the buffer was stopped).
  virtual void Rewind() = 0;
};
