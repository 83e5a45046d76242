// CDIB: creation, the BMP reader, release and the copy from a surface.
#include "graphics/dib.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

#include "app/error_log.h"
#include "graphics/blend_tables.h"
#include "graphics/bmp_header.h"
#include "platform/display.h"
#include "graphics/pixel_buffer.h"
#include "graphics/surface.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/archive.h"

// Holds one 24-bit picture: a zeroed pixel block, a row table pointing into it and an alpha plane
// of the same size. Read fetches a file's bytes from the archive or the start-up directory and
// passes them to ReadFromBuffer, which checks the header against the length before AllocatePixels
// makes the block; CreateDib uses the same allocation for an empty picture. m_created governs the
// rest: loading is refused while it is set, so Free has to come before a second Read, and painting
// and CopyFromSurface do nothing without it.
CDIB::CDIB() : CNamedObject("CDIB") {
  InitBlendTables();
  EvaluateMmxFlag();
}

CDIB::~CDIB() { CDIB::Free(); }

int32_t CDIB::WndProc(platform::Window*, uint32_t message, WParam, LParam) {
  if (message == WM_PAINT && m_created) {
    platform::display().Present(platform::FrameView{m_bits, m_pitch, m_width, m_height, kFormatDib},
                                Rect{0, 0, m_width, m_height});
  }
  return 0;
}

int CDIB::AllocatePixels(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return 1;
  // The pitch equals the row size in a BMP file, which lets ReadFromBuffer copy whole rows,
  // padding included. A pitch of 2400 and a height of 600 give 602 × 2400 + 32 = 1,444,832 bytes.
  size_t pitch = bmp::RowBytes(static_cast<size_t>(width));
  // Two spare rows below the picture, and slack for vector reads past the last row.
  size_t bytes = pitch * static_cast<size_t>(height + 2) + 32;
  m_pixelStore = platform::MakeZeroed<uint8_t>(bytes);
  if (!m_pixelStore) return 1;
  m_bits = m_pixelStore.get();
  m_pitch = static_cast<int>(pitch);
  m_width = width;
  m_height = height;
  m_rowTable.resize(static_cast<size_t>(height));
  // These addresses point into m_pixelStore, so they are valid only as long as the block; Free
  // drops both together.
  for (int y = 0; y < height; ++y) m_rowTable[y] = m_bits + static_cast<size_t>(y) * pitch;
  return 0;
}

int CDIB::CreateDib(int width, int height) {
  if (m_created) return 0;
  if (AllocatePixels(width, height) != 0) return 1;
  m_imageSize = width * height * 3;
  m_hasAlpha = 0;
  m_alpha.Free();
  if (m_alpha.Allocate(width, height) != 0) {
    // m_created is still 0 here; Free does its work all the same because it also looks at
    // m_pixelStore.
    Free();
    return 1;
  }
  m_created = 1;
  return 0;
}

int CDIB::ReadFromBuffer(uint8_t* buffer, size_t length) {
  if (m_created) return 1;
  if (!buffer || length < bmp::kHeaderSize) return 1;
  if (bmp::U16(buffer + bmp::kBitCount) != 24) return 3;
  int32_t width = bmp::I32(buffer + bmp::kWidth);
  int32_t height = bmp::I32(buffer + bmp::kHeight);
  // Rows must be stored bottom-up (positive height); anything else is not our format.
  if (height <= 0) return 3;
  // Bounding both sides first keeps the size products below from wrapping.
  if (width <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return 1;
  size_t rowBytes = bmp::RowBytes(static_cast<size_t>(width));
  size_t offset = bmp::U32(buffer + bmp::kPixelOffset);
  size_t pixelBytes = rowBytes * static_cast<size_t>(height);
  // A nonzero reserved field in the header means that width × height alpha bytes, without row
  // padding, follow the pixel rows.
  bool hasAlpha = bmp::U16(buffer + bmp::kReserved1) != 0;
  size_t alphaBytes = hasAlpha ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
  // Each subtraction is reached only when the test before it has shown that it cannot go below
  // zero. For 20 × 15 pixels with alpha, a length of 1000 and an offset of 54 leave 946 bytes; the
  // rows take 900, and the remaining 46 are short of the 300 alpha bytes, so the result is 1.
  if (offset < bmp::kHeaderSize || offset > length || length - offset < pixelBytes ||
      length - offset - pixelBytes < alphaBytes) {
    return 1;
  }

  uint32_t imageSize = static_cast<uint32_t>(width) * static_cast<uint32_t>(height) * 3;
  bmp::PutU32(buffer + bmp::kImageSize, imageSize);
  if (AllocatePixels(width, height) != 0) return 1;
  m_imageSize = static_cast<int>(imageSize);
  m_hasAlpha = 0;

  const uint8_t* rows = buffer + offset;
  for (int i = 0; i < height; ++i) {
    // The file stores the bottom row first: with a height of 3, row 0 comes from file row 2 and
    // row 2 from file row 0.
    std::memcpy(m_rowTable[i], rows + static_cast<size_t>(height - 1 - i) * rowBytes, rowBytes);
  }
  m_created = 1;
  m_alpha.Free();
  int planeResult;
  if (hasAlpha) {
    m_hasAlpha = 1;
    planeResult = m_alpha.AllocateFromData(width, height, rows + pixelBytes, alphaBytes);
  } else {
    // A picture without alpha data still gets a plane of its own size.
    planeResult = m_alpha.Allocate(width, height);
  }
  if (planeResult != 0) {
    Free();
    return 1;
  }
  return 0;
}

void CDIB::Free() {
  if (!m_created && !m_pixelStore) return;
  m_alpha.Free();
  m_rowTable.clear();
  m_pixelStore.reset();
  m_bits = nullptr;
  m_width = 0;
  m_height = 0;
  m_pitch = 0;
  m_imageSize = 0;
  m_created = 0;
  m_hasAlpha = 0;
  m_name[0] = '\0';
}

int CDIB::Read(const char* name, CArchive* archive) {
  if (!name) return 1;
  char formatted[256];
  std::snprintf(formatted, sizeof(formatted), "%s", name);
  std::vector<uint8_t> data;
  if (!archive) {
    // Loose names stay in the game folder (checked in UTF-8, where no second byte of a
    // double-byte character passes for a separator).
    std::string utf8 = platform::cp932ToUtf8(formatted);
    if (!platform::IsSafeRelativePath(utf8)) return 1;
    std::error_code ec;
    auto base = std::filesystem::current_path(ec);
    if (ec) return 1;
    auto path = platform::findPath(base, utf8);
    if (!path || !platform::readFile(*path, data)) return 1;
    // Tested before m_name is written, so a refused read leaves the held picture its name.
    if (m_created) return 1;
    std::snprintf(m_name, sizeof(m_name), "%s", formatted);
    return ReadFromBuffer(data.data(), data.size());
  }
  uint32_t size = 0;
  if (!archive->GetSize(formatted, &size)) return 1;
  if (m_created) return 1;
  std::snprintf(m_name, sizeof(m_name), "%s", formatted);
  if (!archive->ReadAll(formatted, data)) return 1;
  int r = ReadFromBuffer(data.data(), data.size());
  if (r == 3) Log("%s", (platform::sjis("CDIB::Readで無効なフォーマットのファイル ") + formatted).c_str());
  return r;
}

int CDIB::CopyFromSurface(CDirectDrawSurface& surface) {
  if (!m_created) return 1;
  const uint8_t* src = surface.Lock();
  if (!src) return 1;
  // The loops below run over this DIB's size and do not scale, so both sizes must be equal.
  if (surface.GetWidth() != m_width || surface.GetHeight() != m_height) return 1;
  int code = surface.PixelFormatCode();
  int bpp = BytesPerPixel(code);
  if (bpp == 0) return 1;
  for (int y = 0; y < m_height; ++y) {
    const uint8_t* s = src + static_cast<size_t>(y) * surface.GetPitch();
    uint8_t* d = m_rowTable[y];
    if (code == kFormatDib || code == kFormat888) {
      // Both codes already have this DIB's three-byte layout. Only the pixels are copied, not the
      // padding, since the two pitches may differ.
      std::memcpy(d, s, static_cast<size_t>(m_width) * 3);
      continue;
    }
    for (int x = 0; x < m_width; ++x) {
      Rgb8 c = UnpackColour(code, s + x * bpp);
      d[x * 3] = c.b;
      d[x * 3 + 1] = c.g;
      d[x * 3 + 2] = c.r;
    }
  }
  return 0;
}
