// Writing 24-bit PNG files (screenshots).
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// Writes width × height pixels given as rows of bytes R, G, B (`stride` bytes apart) as an
// 8-bit RGB PNG. False when the file cannot be written.
bool writePngRgb(const std::filesystem::path& path, int32_t width, int32_t height, const uint8_t* rgb,
                 size_t stride);

}  // namespace platform

namespace platform {

// Reads a PNG as rows of bytes R, G, B (width × 3 bytes each). False when it cannot be read.
bool readPngRgb(const std::filesystem::path& path, int32_t& width, int32_t& height, std::vector<uint8_t>& rgb);

}  // namespace platform
