// The BMP reader: bottom-up rows, the appended alpha plane, refusals of other formats and of
// damaged files, loose files and archive members.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "graphics/bmp_header.h"
#include "graphics/dib.h"
#include "app/error_log.h"
#include "graphics/surface.h"
#include "platform/text_codec.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"

namespace {

// A 24-bit BMP of w × h whose pixel (x, y) (top-down) is (x, y, x + y), optionally with a plane
// whose byte (x, y) is 10 × y + x.
std::vector<uint8_t> MakeBmp(int w, int h, bool alpha, int bits = 24) {
  // Rows are padded to a multiple of four bytes while the alpha plane is packed: a 3 × 4 picture
  // has 12-byte rows and, with its plane, takes 54 + 48 + 12 = 114 bytes.
  size_t row = bmp::RowBytes(static_cast<size_t>(w));
  // Starting from zeros leaves the row padding and the unset header fields zero, among them the
  // image size at offset 34.
  std::vector<uint8_t> f(54 + row * h + (alpha ? static_cast<size_t>(w) * h : 0), 0);
  f[0] = 'B';
  f[1] = 'M';
  bmp::PutU32(&f[2], static_cast<uint32_t>(f.size()));
  f[6] = alpha ? 1 : 0;
  bmp::PutU32(&f[10], 54);
  bmp::PutU32(&f[14], 40);
  bmp::PutU32(&f[18], static_cast<uint32_t>(w));
  bmp::PutU32(&f[22], static_cast<uint32_t>(h));
  f[26] = 1;
  // Changes the header alone: pixels are laid out at three bytes each whatever the value, so the
  // other depths can be told only from this field.
  f[28] = static_cast<uint8_t>(bits);
  for (int y = 0; y < h; ++y) {
    // The bottom row is stored first, so top-down row 0 of a 4-row picture lands in stored row 3.
    uint8_t* r = &f[54 + row * (h - 1 - y)];
    for (int x = 0; x < w; ++x) {
      r[3 * x] = static_cast<uint8_t>(x + y);
      r[3 * x + 1] = static_cast<uint8_t>(y);
      r[3 * x + 2] = static_cast<uint8_t>(x);
    }
  }
  if (alpha) {
    // The plane is bottom-up as well: in a 3 × 4 picture, pixel (1, 0) is byte 3 * 3 + 1 = 10 of
    // the plane.
    uint8_t* a = &f[54 + row * h];
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) a[static_cast<size_t>(h - 1 - y) * w + x] = static_cast<uint8_t>(10 * y + x);
  }
  return f;
}

TEST(BmpReader, RowsAreTurnedOverAndThePlaneToo) {
  auto f = MakeBmp(3, 4, true);
  CDIB dib;
  ASSERT_EQ(0, dib.ReadFromBuffer(f.data(), f.size()));
  EXPECT_EQ(1, dib.HasAlpha());
  EXPECT_EQ(3, dib.DibWidth());
  EXPECT_EQ(4, dib.DibHeight());
  EXPECT_EQ(12, dib.DibPitch());
  // Padding is not counted here: 36 bytes of pixels, against 4 * 12 = 48 in the file's rows.
  EXPECT_EQ(3 * 4 * 3, dib.ImageSize());
  EXPECT_EQ(36u, bmp::U32(&f[34]));  // the buffer's image size field is rewritten
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 3; ++x) {
      const uint8_t* p = dib.DibRow(y) + 3 * x;
      EXPECT_EQ(x + y, p[0]);
      EXPECT_EQ(y, p[1]);
      EXPECT_EQ(x, p[2]);
      EXPECT_EQ(10 * y + x, dib.Alpha().RowTable(y)[x]);
    }
  }
}

TEST(BmpReader, WidthOneHasFourByteRowsAndNoPlaneMeansAZeroPlane) {
  auto f = MakeBmp(1, 3, false);
  EXPECT_EQ(54u + 4 * 3, f.size());
  CDIB dib;
  ASSERT_EQ(0, dib.ReadFromBuffer(f.data(), f.size()));
  EXPECT_EQ(4, dib.DibPitch());
  EXPECT_EQ(0, dib.HasAlpha());
  // A file without a plane still yields an allocated one, so HasAlpha() is what tells whether the
  // file supplied it.
  ASSERT_TRUE(dib.Alpha().IsAllocated());
  EXPECT_EQ(0, dib.Alpha().RowTable(2)[0]);
  EXPECT_EQ(2, dib.DibRow(2)[1]);
}

TEST(BmpReader, OtherBitDepthsAreRefusedWithThree) {
  for (int bits : {8, 16, 32}) {
    auto f = MakeBmp(2, 2, false, bits);
    CDIB dib;
    EXPECT_EQ(3, dib.ReadFromBuffer(f.data(), f.size())) << bits;
    EXPECT_FALSE(dib.IsCreated());
  }
  // A negative height is how BMP marks top-down rows; it counts as an unsupported format (3), not
  // as damage (1).
  auto topDown = MakeBmp(2, 2, false);
  bmp::PutU32(&topDown[22], static_cast<uint32_t>(-2));
  CDIB dib;
  EXPECT_EQ(3, dib.ReadFromBuffer(topDown.data(), topDown.size()));
}

TEST(BmpReader, DamagedFilesAreRefusedWithOne) {
  struct Damage {
    const char* what;
    void (*apply)(std::vector<uint8_t>&);
  } cases[] = {
      {"shorter than its header", [](std::vector<uint8_t>& f) { f.resize(40); }},
      {"rows cut short", [](std::vector<uint8_t>& f) { f.resize(f.size() - 30); }},
      {"plane cut short", [](std::vector<uint8_t>& f) { f.resize(f.size() - 1); }},
      {"pixel offset past the end", [](std::vector<uint8_t>& f) { bmp::PutU32(&f[10], 0xFFFFFFF0u); }},
      {"pixel offset inside the header", [](std::vector<uint8_t>& f) { bmp::PutU32(&f[10], 4); }},
      {"absurd width", [](std::vector<uint8_t>& f) { bmp::PutU32(&f[18], 0x40000000u); }},
      {"absurd height", [](std::vector<uint8_t>& f) { bmp::PutU32(&f[22], 0x7FFFFFFFu); }},
      {"zero width", [](std::vector<uint8_t>& f) { bmp::PutU32(&f[18], 0); }},
  };
  // The undamaged file is 54 + 4 * 16 + 20 = 138 bytes. Losing 30 cuts into the pixel rows; losing
  // 1 leaves them whole and shortens just the plane. The huge offset, width and height would
  // overflow signed 32-bit size sums, so a reader must bound them before trusting a product or
  // sum.
  for (const Damage& d : cases) {
    auto f = MakeBmp(5, 4, true);
    d.apply(f);
    CDIB dib;
    EXPECT_EQ(1, dib.ReadFromBuffer(f.data(), f.size())) << d.what;
    EXPECT_FALSE(dib.IsCreated()) << d.what;
  }
}

TEST(BmpReader, SecondPictureIsRefusedAndTheFirstKept) {
  auto a = MakeBmp(2, 2, false);
  auto b = MakeBmp(3, 3, false);
  CDIB dib;
  ASSERT_EQ(0, dib.ReadFromBuffer(a.data(), a.size()));
  // The second file is valid; it is refused because the object still holds a picture. Free() has
  // to come first, as the last lines show.
  EXPECT_EQ(1, dib.ReadFromBuffer(b.data(), b.size()));
  EXPECT_EQ(2, dib.DibWidth());
  dib.Free();
  EXPECT_STREQ("", dib.DibName());
  EXPECT_EQ(0, dib.DibWidth());
  EXPECT_EQ(0, dib.ReadFromBuffer(b.data(), b.size()));
}

// Loose pictures are looked up from the current directory, so each test moves into a temporary
// one. That setting belongs to the whole process and must be put back for the tests that follow;
// the process id in the name keeps parallel runs apart.
class LooseFiles : public testing::Test {
 protected:
  void SetUp() override {
    m_old = std::filesystem::current_path();
    m_dir = std::filesystem::temp_directory_path() / ("tsumugi-bmp-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir / "Pict");
    std::filesystem::current_path(m_dir);
  }
  void TearDown() override {
    // Step out before deleting, so that the process is not left standing in a removed directory.
    std::filesystem::current_path(m_old);
    std::filesystem::remove_all(m_dir);
  }
  void Write(const std::string& name, const std::vector<uint8_t>& data) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test reads it.
    std::ofstream(m_dir / name, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
  }
  std::filesystem::path m_old, m_dir;
};

TEST_F(LooseFiles, ReadFromTheStartUpDirectoryWithoutRegardToCase) {
  Write("Pict/Chara01.bmp", MakeBmp(4, 2, true));
  CDIB dib;
  EXPECT_EQ(1, dib.Read("missing.bmp", nullptr));
  // A failed read leaves the object usable. Backslashes work as separators, and DibName() keeps
  // the spelling asked for, not the one on disk.
  EXPECT_EQ(0, dib.Read("pict\\chara01.BMP", nullptr));
  EXPECT_STREQ("pict\\chara01.BMP", dib.DibName());
  EXPECT_EQ(1, dib.HasAlpha());
  CDIB outside;
  EXPECT_EQ(1, outside.Read("../etc/passwd", nullptr));
  EXPECT_EQ(1, outside.Read("/etc/passwd", nullptr));
}

TEST_F(LooseFiles, SurfacesLoadPicturesInTheirFormatWithThePlane) {
  Write("pic.bmp", MakeBmp(3, 2, true));
  CDirectDrawSurface s;
  ASSERT_EQ(0, s.LoadSurfaceWithFormat(565, "pic.bmp", nullptr));
  EXPECT_EQ(3, s.GetWidth());
  EXPECT_EQ(2, s.GetHeight());
  EXPECT_EQ(1, s.HasAlpha());
  EXPECT_EQ(12, s.RowTable(1)[2]);
  EXPECT_EQ("pic.bmp", s.GetPictureName());
  uint16_t px;
  // Pixel 2 of row 1, at two bytes a pixel; memcpy avoids any alignment or aliasing assumption.
  std::memcpy(&px, s.Lock() + s.GetPitch() + 2 * 2, 2);
  EXPECT_EQ(Format565::Pack(2, 1, 3), px);
  EXPECT_EQ(1, s.LoadSurfaceWithFormat(565, "pic.bmp", nullptr));
  // Unlike CDIB::Read, which gives 1 for a missing file, this load gives 0, so a caller has to ask
  // HasPixels(). The 1 just above comes from a surface that was already loaded.
  CDirectDrawSurface missing;
  EXPECT_EQ(0, missing.LoadSurfaceWithFormat(8888, "nothing.bmp", nullptr));  // stays empty
  EXPECT_FALSE(missing.HasPixels());
  AlphaPlane plane;
  ASSERT_EQ(0, plane.LoadFromPicture("pic.bmp", nullptr));
  EXPECT_EQ(1 + 1, plane.RowTable(1)[1]);  // the blue byte: x + y
}

TEST_F(LooseFiles, ArchiveMembersAndTheLoggedFormatRefusal) {
  std::vector<uint8_t> arc;
  ASSERT_TRUE(BuildArchive({{"a.bmp", MakeBmp(2, 2, true)}, {"deep.bmp", MakeBmp(2, 2, false, 32)}}, true, "test", arc));
  std::ofstream(m_dir / "Pict.arc", std::ios::binary).write(reinterpret_cast<const char*>(arc.data()), arc.size());
  CArchive archive;
  archive.SetKey("test");
  // Open reports success as 1, whereas the picture readers report it as 0.
  ASSERT_EQ(1, archive.Open((m_dir / "Pict.arc").string()));
  CDIB dib;
  EXPECT_EQ(1, dib.Read("missing.bmp", &archive));
  EXPECT_EQ(0, dib.Read("A.BMP", &archive));
  EXPECT_EQ(1, dib.HasAlpha());
  EXPECT_STREQ("A.BMP", dib.DibName());
  CDIB deep;
  EXPECT_EQ(3, deep.Read("deep.bmp", &archive));
  EXPECT_EQ(platform::sjis("CDIB::Readで無効なフォーマットのファイル deep.bmp"), errorLog().LastMessage());
  CDirectDrawSurface s;
  ASSERT_EQ(0, s.LoadSurfaceWithFormat(8888, "a.bmp", &archive));
  EXPECT_EQ(2, s.GetWidth());
}

}  // namespace
