// PixelBuffer: the pixel memory of a display-format surface (what a DirectDraw surface was).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/zeroed_memory.h"

// A block of rows in one of the display formats, 32-byte aligned, rows padded to 16 bytes.
// Surfaces own one; the movie player makes its own and hands it to WrapSurface.
class PixelBuffer {
 public:
  // Returns null when the size is not sane or memory runs out. The pixels are zeroed.
  static std::unique_ptr<PixelBuffer> Create(int width, int height, int formatCode);
  ~PixelBuffer();
  PixelBuffer(const PixelBuffer&) = delete;
  PixelBuffer& operator=(const PixelBuffer&) = delete;

  uint8_t* Bits() { return m_bits; }
  const uint8_t* Bits() const { return m_bits; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }  // allocated rows (a surface's height + 2)
  int Pitch() const { return m_pitch; }
  int FormatCode() const { return m_format; }
  // The pixels are about to be written whole (a picture converted from a file).
  void PrepareForWriting() { platform::PrepareZeroedForWriting(m_block.get(), m_block.get_deleter().bytes); }

 private:
  PixelBuffer() = default;
  platform::ZeroedBlock<uint8_t> m_block;
  uint8_t* m_bits = nullptr;
  int m_width = 0;
  int m_height = 0;
  int m_pitch = 0;
  int m_format = 0;
};

// The largest picture side the engine accepts; larger sizes are refused as damaged.
inline constexpr int kMaxPictureSide = 16384;
