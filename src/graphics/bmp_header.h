// The accepted BMP file layout: the offsets of the fields the reader uses.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bmp {

inline constexpr size_t kReserved1 = 6;
inline constexpr size_t kPixelOffset = 10;
inline constexpr size_t kInfoHeader = 14;
inline constexpr size_t kWidth = 18;
inline constexpr size_t kHeight = 22;
inline constexpr size_t kBitCount = 28;
inline constexpr size_t kImageSize = 34;
// File header (14 bytes) and the 40-byte information header.
inline constexpr size_t kHeaderSize = 54;

inline uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t U32(const uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }
inline void PutU32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}
// Bytes of one stored row of 24-bit pixels: width × 3 rounded up to a multiple of 4.
inline constexpr size_t RowBytes(size_t width) { return (width * 3 + 3) & ~static_cast<size_t>(3); }

}  // namespace bmp
