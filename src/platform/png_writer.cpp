// PNG output through libpng's simplified interface.
#include "platform/png_writer.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "platform/file_system.h"

namespace platform {

bool writePngRgb(const std::filesystem::path& path, int32_t width, int32_t height, const uint8_t* rgb, size_t stride) {
  if (!rgb || width <= 0 || height <= 0) return false;
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // Screenshots are read back by tests and tools far more than they are kept: written fast, at
  // some cost in size.
  image.flags = PNG_IMAGE_FLAG_FAST;
  // Encoded in memory first, then written to a temporary file renamed over the path, so a
  // reader never sees half a picture.
  png_alloc_size_t bytes = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<uint8_t> encoded(bytes);
  int ok = png_image_write_to_memory(&image, encoded.data(), &bytes, 0, rgb, static_cast<png_int_32>(stride), nullptr);
  png_image_free(&image);
  return ok != 0 && writeFile(path, encoded.data(), bytes);
}

}  // namespace platform

namespace platform {

bool readPngRgb(const std::filesystem::path& path, int32_t& width, int32_t& height, std::vector<uint8_t>& rgb) {
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  rgb.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width = static_cast<int32_t>(image.width);
  height = static_cast<int32_t>(image.height);
  return true;
}

}  // namespace platform
