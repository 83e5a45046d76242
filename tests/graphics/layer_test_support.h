// Loose BMP pictures (with or without an alpha plane) in a scratch folder, for the layer and compose tests.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "graphics/direct_draw_manager.h"

namespace fxtest {

struct Rgba {
  uint8_t r, g, b, a;
};

// Writes a 24-bit BMP of w × h whose pixel (x, y) is colour(x, y); with `alpha` the plane
// follows the rows (reserved word 1 = 1).
inline void WriteBmp(const std::filesystem::path& path, int w, int h, bool alpha,
                     const std::function<Rgba(int, int)>& colour) {
  const int row = (w * 3 + 3) & ~3;
  std::vector<uint8_t> f(54 + static_cast<size_t>(row) * h + (alpha ? static_cast<size_t>(w) * h : 0), 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  f[0] = 'B';
  f[1] = 'M';
  put32(2, static_cast<uint32_t>(f.size()));
  f[6] = alpha ? 1 : 0;
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  f[26] = 1;
  f[28] = 24;
  put32(34, static_cast<uint32_t>(row * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgba c = colour(x, y);
      uint8_t* p = &f[54 + static_cast<size_t>(h - 1 - y) * row + x * 3];
      p[0] = c.b;
      p[1] = c.g;
      p[2] = c.r;
      if (alpha) f[54 + static_cast<size_t>(row) * h + static_cast<size_t>(h - 1 - y) * w + x] = c.a;
    }
  }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
}

// A scratch folder made the working directory (pictures are read from it as loose files),
// and the display's pixel format chosen, for the lifetime of the object.
class PictureFolder {
 public:
  explicit PictureFolder(int format) : m_previousFormat(DirectDrawManager().GetPixelFormatCode()) {
    m_previous = std::filesystem::current_path();
    m_dir = std::filesystem::temp_directory_path() / ("tsumugi-fx-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()));
    std::filesystem::create_directories(m_dir);
    std::filesystem::current_path(m_dir);
    DirectDrawManager().SetPixelFormatCode(format);
  }
  ~PictureFolder() {
    DirectDrawManager().SetPixelFormatCode(m_previousFormat);
    std::filesystem::current_path(m_previous);
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  std::filesystem::path Path(const std::string& name) const { return m_dir / name; }

 private:
  static int& Counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path m_dir, m_previous;
  int m_previousFormat;
};

}  // namespace fxtest
