// Picture conversions for tsumugi-arc build and unpack --to-png: every header field checked
// against the file before a row is read.
#include "resources/picture_convert.h"

#include <cstring>

namespace {

// The BMP layout's fields this file reads and writes (the picture loader's own table of them is
// in graphics/, above this layer).
namespace bmp {
// Converts PNG and BMP files to the engine's own BMP form and that form back to PNG, with
// platform::RgbaPicture as the step between. BMP input first passes readLayout, which proves that
// the pixel rows lie inside the file; the callers then check depth and compression before touching
// a row. The engine's form is a 24-bit bottom-up BMP whose first reserved field tells whether an
// alpha plane follows the pixel rows.
constexpr size_t kReserved1 = 6, kPixelOffset = 10, kInfoHeader = 14, kWidth = 18, kHeight = 22, kBitCount = 28,
                 kImageSize = 34, kHeaderSize = 54;
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
// The top byte is cast before the shift because 128 or more shifted by 24 does not fit a signed
// int.
uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
int32_t I32(const uint8_t* p) { return int32_t(U32(p)); }
void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
// Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 and takes 16.
constexpr size_t RowBytes(size_t width) { return (width * 3 + 3) & ~size_t(3); }
}  // namespace bmp

// Bounds the sizes computed from a BMP header: 16384 × 16384 at 4 bytes a pixel is 1,073,741,824
// bytes, which still fits 32 bits.
constexpr int32_t kMaxSide = 16384;

void put16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
  v[at] = uint8_t(x);
  v[at + 1] = uint8_t(x >> 8);
}

bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// A BMP's geometry, checked: pixel rows start at `offset`, `rowBytes` apart, bottom-up unless
// `topDown`.
struct BmpLayout {
  int32_t width = 0, height = 0;
  bool topDown = false;
  // Depth and compression are only recorded by readLayout; each caller decides which it accepts.
  uint16_t bits = 0;
  uint32_t compression = 0;
  size_t offset = 0, rowBytes = 0;
};

bool readLayout(const std::vector<uint8_t>& f, BmpLayout& l, std::string* error) {
  // The size test comes first, so the signature and every fixed field up to byte 53 can be read
  // below.
  if (f.size() < bmp::kHeaderSize || f[0] != 'B' || f[1] != 'M') return fail(error, "not a BMP file");
  uint32_t infoSize = bmp::U32(&f[bmp::kInfoHeader]);
  if (infoSize < 40 || bmp::kInfoHeader + size_t(infoSize) > f.size()) return fail(error, "BMP header cut short");
  l.width = bmp::I32(&f[bmp::kWidth]);
  int32_t h = bmp::I32(&f[bmp::kHeight]);
  l.topDown = h < 0;
  // INT32_MIN has no positive counterpart; it becomes 0 and fails the range test below.
  l.height = h < 0 ? (h == INT32_MIN ? 0 : -h) : h;
  l.bits = bmp::U16(&f[bmp::kBitCount]);
  l.compression = bmp::U32(&f[30]);
  if (l.width <= 0 || l.height <= 0 || l.width > kMaxSide || l.height > kMaxSide)
    return fail(error, "BMP size out of range (1 to 16384 pixels a side)");
  l.offset = bmp::U32(&f[bmp::kPixelOffset]);
  // Depths under 8 bits give 0 bytes a row and so pass the next test, which is why callers must
  // check the depth before using rowOf.
  l.rowBytes = (size_t(l.width) * (l.bits / 8) + 3) & ~size_t(3);
  // The offset is compared with the file size before the subtraction, which would otherwise wrap
  // around.
  if (l.offset < bmp::kHeaderSize || l.offset > f.size() || f.size() - l.offset < l.rowBytes * size_t(l.height))
    return fail(error, "BMP pixel rows run past the end of the file");
  return true;
}

// Row y (0 = top) of the file.
const uint8_t* rowOf(const std::vector<uint8_t>& f, const BmpLayout& l, int32_t y) {
  // In a bottom-up file of height 3, row 0 is stored as row 2.
  size_t stored = l.topDown ? size_t(y) : size_t(l.height - 1 - y);
  return &f[l.offset + stored * l.rowBytes];
}

}  // namespace

// Expects width × height × 4 bytes in rgba. The output is header, padded colour rows, then the
// unpadded alpha plane if there is one: a 2 × 2 picture with alpha takes 54 + 16 + 4 = 74 bytes.
// The zero fill also supplies the row padding and the compression field.
std::vector<uint8_t> EncodeEngineBmp(const platform::RgbaPicture& p) {
  const size_t w = size_t(p.width), h = size_t(p.height);
  const size_t row = bmp::RowBytes(w), pixels = row * h, plane = p.alpha ? w * h : 0;
  std::vector<uint8_t> out(bmp::kHeaderSize + pixels + plane, 0);
  out[0] = 'B', out[1] = 'M';
  bmp::PutU32(&out[2], uint32_t(out.size()));
  // DecodeEngineBmp relies on this flag to know that the plane exists.
  put16(out, bmp::kReserved1, p.alpha ? 1 : 0);
  bmp::PutU32(&out[bmp::kPixelOffset], uint32_t(bmp::kHeaderSize));
  bmp::PutU32(&out[bmp::kInfoHeader], 40);
  bmp::PutU32(&out[bmp::kWidth], uint32_t(p.width));
  bmp::PutU32(&out[bmp::kHeight], uint32_t(p.height));
  put16(out, 26, 1);
  put16(out, bmp::kBitCount, 24);
  bmp::PutU32(&out[bmp::kImageSize], uint32_t(pixels));
  bmp::PutU32(&out[38], 2835);
  bmp::PutU32(&out[42], 2835);
  for (size_t y = 0; y < h; ++y) {
    const uint8_t* src = &p.rgba[y * w * 4];
    uint8_t* dst = &out[bmp::kHeaderSize + row * (h - 1 - y)];
    // The plane is stored bottom-up like the colour rows, one byte a pixel.
    uint8_t* a = plane ? &out[bmp::kHeaderSize + pixels + w * (h - 1 - y)] : nullptr;
    for (size_t x = 0; x < w; ++x) {
      dst[3 * x] = src[4 * x + 2];
      dst[3 * x + 1] = src[4 * x + 1];
      dst[3 * x + 2] = src[4 * x];
      if (a) a[x] = src[4 * x + 3];
    }
  }
  return out;
}

bool DecodeEngineBmp(const std::vector<uint8_t>& f, platform::RgbaPicture& out, std::string* error) {
  BmpLayout l;
  if (!readLayout(f, l, error)) return false;
  if (l.bits != 24 || l.compression != 0 || l.topDown) return fail(error, "not the engine's picture format (a 24-bit bottom-up BMP)");
  const size_t w = size_t(l.width), h = size_t(l.height);
  const bool alpha = bmp::U16(&f[bmp::kReserved1]) != 0;
  const size_t planeAt = l.offset + l.rowBytes * h;
  // readLayout has shown that the rows end inside the file, so planeAt cannot exceed the size and
  // the subtraction cannot wrap.
  if (alpha && f.size() - planeAt < w * h) return fail(error, "the alpha plane runs past the end of the file");
  out.width = l.width;
  out.height = l.height;
  out.alpha = alpha;
  // Filling with 255 leaves each pixel opaque when there is no plane. Since all checks are done by
  // now, a failed call leaves the output picture untouched.
  out.rgba.assign(w * h * 4, 255);
  for (size_t y = 0; y < h; ++y) {
    const uint8_t* src = rowOf(f, l, int32_t(y));
    const uint8_t* a = alpha ? &f[planeAt + w * (h - 1 - y)] : nullptr;
    uint8_t* dst = &out.rgba[y * w * 4];
    for (size_t x = 0; x < w; ++x) {
      dst[4 * x] = src[3 * x + 2];
      dst[4 * x + 1] = src[3 * x + 1];
      dst[4 * x + 2] = src[3 * x];
      if (a) dst[4 * x + 3] = a[x];
    }
  }
  return true;
}

bool ToEngineBmp(const std::vector<uint8_t>& file, std::vector<uint8_t>& out, std::string* error) {
  platform::RgbaPicture p;
  if (platform::isPng(file.data(), file.size())) {
    if (!platform::decodePngRgba(file.data(), file.size(), p)) return fail(error, "damaged PNG file");
    out = EncodeEngineBmp(p);
    return true;
  }
  BmpLayout l;
  if (!readLayout(file, l, error)) return false;
  if (l.bits == 24 && l.compression == 0 && !l.topDown) {
    // Already the engine's form: checked whole, then rewritten with a clean header.
    if (!DecodeEngineBmp(file, p, error)) return false;
    // Re-encoding drops whatever the engine's form has no place for: pixel rows that began at 138
    // behind a longer header begin at 54 afterwards.
    out = EncodeEngineBmp(p);
    return true;
  }
  // 32 bits: BI_RGB (0) or BI_BITFIELDS (3) with the usual masks (bytes B, G, R, A).
  if (l.bits != 32 || (l.compression != 0 && l.compression != 3))
    return fail(error, "BMP of neither 24 nor 32 bits a pixel (or compressed): save it as PNG or 24/32-bit BMP");
  if (l.compression == 3) {
    // The three masks occupy bytes 54 to 65, just past the 54 bytes readLayout guarantees.
    if (file.size() < 66) return fail(error, "BMP colour masks cut short");
    if (bmp::U32(&file[54]) != 0x00FF0000 || bmp::U32(&file[58]) != 0x0000FF00 || bmp::U32(&file[62]) != 0x000000FF)
      return fail(error, "32-bit BMP with other colour masks than B, G, R, A bytes");
  }
  const size_t w = size_t(l.width), h = size_t(l.height);
  p.width = l.width;
  p.height = l.height;
  p.rgba.assign(w * h * 4, 0);
  bool anyAlpha = false;
  for (size_t y = 0; y < h; ++y) {
    // rowOf hides the row order, so top-down files are accepted here, unlike at 24 bits.
    const uint8_t* src = rowOf(file, l, int32_t(y));
    uint8_t* dst = &p.rgba[y * w * 4];
    for (size_t x = 0; x < w; ++x) {
      dst[4 * x] = src[4 * x + 2];
      dst[4 * x + 1] = src[4 * x + 1];
      dst[4 * x + 2] = src[4 * x];
      dst[4 * x + 3] = src[4 * x + 3];
      anyAlpha = anyAlpha || src[4 * x + 3] != 0;
    }
  }
  // If every fourth byte is 0, the picture counts as having no alpha and is written without a
  // plane; otherwise it would come out wholly transparent.
  p.alpha = anyAlpha;
  out = EncodeEngineBmp(p);
  return true;
}

bool EngineBmpToPng(const std::vector<uint8_t>& bmp, std::vector<uint8_t>& png, std::string* error) {
  platform::RgbaPicture p;
  if (!DecodeEngineBmp(bmp, p, error)) return false;
  if (!platform::encodePng(p, p.alpha, png)) return fail(error, "the PNG encoder failed");
  return true;
}
