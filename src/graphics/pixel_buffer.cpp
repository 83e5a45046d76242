// Aligned pixel memory of display-format surfaces.
#include "graphics/pixel_buffer.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "graphics/pixel_format.h"
#include "platform/zeroed_memory.h"

std::unique_ptr<PixelBuffer> PixelBuffer::Create(int width, int height, int formatCode) {
  int bpp = BytesPerPixel(formatCode);
  if (bpp == 0 || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide + 2) return nullptr;
  int pitch = (width * bpp + 15) & ~15;
  size_t bytes = static_cast<size_t>(pitch) * static_cast<size_t>(height);
  // Rounded up for aligned_alloc, and one vector of slack so kernels may read a little past a
  // row end without leaving the block.
  size_t total = (bytes + 64 + 31) & ~static_cast<size_t>(31);
  // Zero pages from the system: a surface costs no clearing and no memory until drawn into.
  platform::ZeroedBlock<uint8_t> block = platform::MakeZeroed<uint8_t>(total, 32);
  if (!block) return nullptr;
  std::unique_ptr<PixelBuffer> b(new (std::nothrow) PixelBuffer());
  if (!b) return nullptr;
  b->m_bits = block.get();
  b->m_block = std::move(block);
  b->m_width = width;
  b->m_height = height;
  b->m_pitch = pitch;
  b->m_format = formatCode;
  return b;
}

PixelBuffer::~PixelBuffer() = default;
