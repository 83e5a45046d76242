// PNG decoding and encoding with alpha through libpng's simplified interface.
#include "platform/png_rgba.h"

#include <png.h>

#include <cstring>

namespace platform {

namespace {
// Converts between PNG bytes in memory and tightly packed RGBA pixels. Decoding checks the
// signature, reads the header, bounds the size and only then allocates and fills the pixels.
// Encoding drops the alpha bytes first if they are not wanted, then compresses into a buffer sized
// for the worst case.
constexpr uint32_t kMaxSide = 16384;
}

bool isPng(const uint8_t* data, size_t size) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return data && size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

bool decodePngRgba(const uint8_t* data, size_t size, RgbaPicture& out) {
  if (!isPng(data, size)) return false;
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  // Checked before the allocation: the largest accepted picture takes 16384 × 16384 × 4 bytes,
  // exactly 1 GiB.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return false;
  }
  // Has to be read before the next line replaces the file's own format with the requested one.
  out.alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    out.rgba.clear();
    return false;
  }
  out.width = static_cast<int32_t>(image.width);
  out.height = static_cast<int32_t>(image.height);
  return true;
}

bool encodePng(const RgbaPicture& picture, bool alpha, std::vector<uint8_t>& out) {
  // Widened to size_t before multiplying, so large sides do not overflow int32_t. A longer buffer
  // passes; the excess is ignored.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4)
    return false;
  std::vector<uint8_t> rgb;
  const uint8_t* pixels = picture.rgba.data();
  if (!alpha) {
    size_t n = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    rgb.resize(n * 3);
    // Closes the gaps left by alpha: pixel 2 moves from byte 8 to byte 6.
    for (size_t i = 0; i < n; ++i) std::memcpy(&rgb[i * 3], &picture.rgba[i * 4], 3);
    pixels = rgb.data();
  }
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t bytes = PNG_IMAGE_PNG_SIZE_MAX(image);
  out.assign(bytes, 0);
  int ok = png_image_write_to_memory(&image, out.data(), &bytes, 0, pixels, 0, nullptr);
  png_image_free(&image);
  if (!ok) {
    out.clear();
    return false;
  }
  // The write replaced the worst-case size in `bytes` with the real length; the unused tail is cut
  // off.
  out.resize(bytes);
  return true;
}

}  // namespace platform
