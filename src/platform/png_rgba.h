// PNG pictures with transparency in and out of memory (the authors' tools' picture conversions).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A decoded picture: width × height pixels as bytes R, G, B, A, top row first.
struct RgbaPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgba;
  bool alpha = false;  // decoded: the file has an alpha channel (or a transparent colour)
};

// True when the bytes begin with the PNG signature.
bool isPng(const uint8_t* data, size_t size);
// Decodes any PNG (grey, palette, RGB, with or without alpha, 16-bit samples reduced to 8) to
// R, G, B, A. False for damaged data or a picture of more than 16384 pixels a side.
bool decodePngRgba(const uint8_t* data, size_t size, RgbaPicture& out);
// Encodes as an 8-bit PNG: RGBA when `alpha`, else RGB (the alpha bytes ignored).
bool encodePng(const RgbaPicture& picture, bool alpha, std::vector<uint8_t>& out);

}  // namespace platform
