// Surfaces: creation with spare rows, the dirty rectangle, clipping, copies between surfaces
// and DIBs, the nearest-pixel scaler, the registry and its rebuilding.
#include <gtest/gtest.h>

#include "graphics/clip.h"
#include "graphics/direct_draw_manager.h"
#include "graphics_test_support.h"

namespace {

using gfxtest::FillRaw;
using gfxtest::GetRaw;
using gfxtest::PutRaw;

// Each pass builds a fresh surface, since one that holds pixels refuses a second creation. The
// reported heights of picture and plane stay at 600 while the storage behind both runs to 602
// rows, so loops bounded by GetHeight() don't touch the spare ones.
TEST(Surface, CreatedWithTwoSpareRowsAndAZeroedPlane) {
  for (int format : {555, 565, 888, 8888}) {
    SCOPED_TRACE(format);
    CDirectDrawSurface s;
    ASSERT_EQ(0, s.CreateSurfaceWithFormat(format, 800, 600));
    EXPECT_EQ(600, s.GetHeight());
    ASSERT_NE(nullptr, s.Buffer());
    EXPECT_EQ(602, s.Buffer()->Height());  // two spare rows below the picture
    EXPECT_EQ(800, s.GetWidth());
    // The spare rows are there to be read (the sanitizer build checks the bounds).
    EXPECT_EQ(0, s.Lock()[static_cast<size_t>(s.GetPitch()) * 602 - 1]);
    EXPECT_EQ(0, s.Alpha().Buffer()[800 * 602 - 1]);
    EXPECT_GE(s.GetPitch(), 800 * BytesPerPixel(format));
    // The refusal must leave the first surface as it was: the plane checks below still expect 800
    // × 600, not 10 × 10.
    EXPECT_EQ(1, s.CreateSurfaceWithFormat(format, 10, 10));  // already holds pixels
    ASSERT_TRUE(s.Alpha().IsAllocated());
    EXPECT_EQ(800, s.Alpha().Width());
    EXPECT_EQ(600, s.Alpha().Height());
    EXPECT_EQ(0, s.Alpha().Buffer()[800 * 600 - 1]);
    // The plane's first byte sits on an 8-byte boundary.
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(s.Alpha().Buffer()) % 8);
    EXPECT_EQ(s.Lock(), s.Desc().surface);  // the persistent address
  }
}

// Format 0 makes a DIB surface of three bytes per pixel, whose pitch is (3w + 3) & ~3. Width 5
// needs 15 bytes and gets 16; width 801 needs 2403 and gets 2404.
TEST(Surface, DibSurfaceHasPitchRoundedToFourBytes) {
  const std::pair<int, int> widths[] = {{1, 4}, {2, 8}, {3, 12}, {5, 16}, {801, 2404}};
  for (auto [w, pitch] : widths) {
    CDirectDrawSurface s;
    ASSERT_EQ(0, s.CreateSurfaceWithFormat(0, w, 3));
    EXPECT_EQ(pitch, s.GetPitch()) << w;
    EXPECT_EQ(3, s.GetHeight());
    EXPECT_EQ(s.DibRow(1), s.Lock() + pitch);
    // Five rows are 3 of the picture plus 2 spare, so the index is the final byte of the storage.
    EXPECT_EQ(0, s.Lock()[static_cast<size_t>(pitch) * 5 - 1]);  // the last byte of the second spare row
  }
}

// The rectangle is left, top, right, bottom, and grows to the union of what is added. An all-zero
// rectangle has to be ignored: taken into the union, it would pull the left and top edges to 0.
TEST(Surface, DirtyRectangleGrowsAndZeroRectLeavesItClean) {
  CDirectDrawSurface s;
  s.AddDirtyRect(0, 0, 0, 0);
  EXPECT_FALSE(s.IsDirty());
  s.AddDirtyRect(10, 20, 30, 40);
  EXPECT_EQ((Rect{10, 20, 30, 40}), s.GetDirtyRect());
  // The union takes the smaller left and top and the larger right and bottom: min(10, 5) = 5,
  // min(20, 25) = 20, max(30, 20) = 30, max(40, 50) = 50.
  s.AddDirtyRect(5, 25, 20, 50);
  EXPECT_EQ((Rect{5, 20, 30, 50}), s.GetDirtyRect());
  s.ClearDirtyRect();
  EXPECT_FALSE(s.IsDirty());
}

// The first six fields are the request. The r fields are the expected request after clipping and
// count only when `visible` is true.
struct ClipCase {
  int dx, dy, w, h, sx, sy;
  bool visible;
  int rdx, rdy, rw, rh, rsx, rsy;
};

TEST(Clip, TwoSurfaceCases) {
  // Destination 100×50, source 40×30.
  const ClipCase cases[] = {
      {0, 0, 40, 30, 0, 0, true, 0, 0, 40, 30, 0, 0},
      {-5, -3, 40, 30, 0, 0, true, 0, 0, 35, 27, 5, 3},       // cut at the destination's top left
      {10, 10, 40, 30, -4, -6, true, 14, 16, 36, 24, 0, 0},    // cut on the source side moves the destination
      {90, 40, 40, 30, 0, 0, true, 90, 40, 10, 10, 0, 0},      // right and bottom edges
      {0, 0, 100, 100, 30, 20, true, 0, 0, 10, 10, 30, 20},    // the source runs out first
      {100, 0, 10, 10, 0, 0, false, 0, 0, 0, 0, 0, 0},         // x ≥ W
      {-10, 0, 10, 10, 0, 0, false, 0, 0, 0, 0, 0, 0},         // x + w − 1 < 0
      {0, 0, 10, 10, 40, 0, false, 0, 0, 0, 0, 0, 0},          // source wholly outside
      {0, 0, 0, 10, 0, 0, false, 0, 0, 0, 0, 0, 0},            // empty request
      {-2147483647, 0, 10, 10, 0, 0, false, 0, 0, 0, 0, 0, 0}, // no overflow
  };
  for (const ClipCase& c : cases) {
    // ClipTwo changes its arguments in place, so it works on copies and the trace message can
    // still show the original request.
    int dx = c.dx, dy = c.dy, w = c.w, h = c.h, sx = c.sx, sy = c.sy;
    // Both surfaces cut the one shared width and height. For the request at (10, 10) from (-4,
    // -6), the four missing source columns move dx to 14 and leave w = 36, and the six missing
    // rows move dy to 16 and leave h = 24.
    bool v = ClipTwo(dx, dy, w, h, sx, sy, 100, 50, 40, 30);
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " " << c.w << "x" << c.h << " from " << c.sx << "," << c.sy);
    ASSERT_EQ(c.visible, v);
    // After a refusal the values left in the arguments are not part of what is checked.
    if (!v) continue;
    EXPECT_EQ(c.rdx, dx);
    EXPECT_EQ(c.rdy, dy);
    EXPECT_EQ(c.rw, w);
    EXPECT_EQ(c.rh, h);
    EXPECT_EQ(c.rsx, sx);
    EXPECT_EQ(c.rsy, sy);
  }
}

// Result 1 means nothing is left after clipping, 3 that the source has no pixels. A call that
// draws nothing must also leave the destination clean.
TEST(Blt, OutsideEitherSurfaceDrawsNothingAndReturnsOne) {
  CDirectDrawSurface dst, src;
  ASSERT_EQ(0, dst.CreateSurfaceWithFormat(565, 8, 8));
  ASSERT_EQ(0, src.CreateSurfaceWithFormat(565, 4, 4));
  FillRaw(src, 0xFFFF);
  EXPECT_EQ(1, dst.Blt(8, 0, 4, 4, &src, 0, 0, 0));
  EXPECT_EQ(1, dst.Blt(0, 0, 4, 4, &src, 4, 0, 0));
  EXPECT_FALSE(dst.IsDirty());
  // Only 2 × 2 of the 4 × 4 fits at (6, 6) on an 8 × 8 surface, and the dirty rectangle records
  // that clipped part, not the request.
  EXPECT_EQ(0, dst.Blt(6, 6, 4, 4, &src, 0, 0, 0));
  EXPECT_EQ((Rect{6, 6, 8, 8}), dst.GetDirtyRect());
  EXPECT_EQ(0xFFFFu, GetRaw(dst, 7, 7));
  EXPECT_EQ(0u, GetRaw(dst, 5, 7));
  CDirectDrawSurface missing;
  ASSERT_EQ(0, missing.CreateSurfaceWithFormat(565, 4, 4));
  missing.ReleaseSurface();
  EXPECT_EQ(3, dst.Blt(0, 0, 4, 4, &missing, 0, 0, 0));
}

// The narrow formats drop low bits, and widening fills them with zeros. In 555, 0xFC becomes 0xFC
// >> 3 = 31 and returns as 31 << 3 = 0xF8; the six green bits of 565 keep 63 and return 0xFC.
TEST(Copy, DibToSurfaceAndBackConvertsPerFormat) {
  struct Case {
    int format;
    uint32_t raw;       // the raw pixel of colour (0xF8, 0xFC, 0x08) in the format
    uint32_t widened;   // bytes B,G,R back in the DIB
  } cases[] = {
      {555, 0x7FE1, 0xF8F808}, {565, 0xFFE1, 0xF8FC08}, {888, 0xF8FC08, 0xF8FC08}, {8888, 0xF8FC08, 0xF8FC08}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    CDIB dib;
    ASSERT_EQ(0, dib.CreateDib(3, 2));
    // Pixel (1, 1): three bytes per pixel, blue first. Being off the first row and column, it also
    // shows a swapped row order or a wrong pitch.
    uint8_t* p = dib.DibRow(1) + 3;
    p[0] = 0x08;
    p[1] = 0xFC;
    p[2] = 0xF8;
    CDirectDrawSurface s;
    ASSERT_EQ(0, s.CreateSurfaceWithFormat(c.format, 3, 2));
    EXPECT_EQ(0, s.CopyFromDIB(dib));
    EXPECT_EQ((Rect{0, 0, 3, 2}), s.GetDirtyRect());
    EXPECT_EQ(c.raw, GetRaw(s, 1, 1));
    CDIB back;
    ASSERT_EQ(0, back.CreateDib(3, 2));
    EXPECT_EQ(0, back.CopyFromSurface(s));
    const uint8_t* q = back.DibRow(1) + 3;
    EXPECT_EQ(c.widened, static_cast<uint32_t>(q[0] | q[1] << 8 | q[2] << 16));
    CDIB wrongSize;
    ASSERT_EQ(0, wrongSize.CreateDib(2, 2));
    // Sizes must match exactly in both directions; neither copy clips or scales.
    EXPECT_EQ(1, s.CopyFromDIB(wrongSize));
    EXPECT_EQ(1, wrongSize.CopyFromSurface(s));
  }
}

TEST(StretchBlt, NearestPixelScalingInBothKinds) {
  for (int format : {565, 8888, 0}) {
    SCOPED_TRACE(format);
    CDirectDrawSurface src, dst;
    ASSERT_EQ(0, src.CreateSurfaceWithFormat(format, 2, 2));
    ASSERT_EQ(0, dst.CreateSurfaceWithFormat(format, 6, 6));
    PutRaw(src, 0, 0, 1);
    PutRaw(src, 1, 0, 2);
    PutRaw(src, 0, 1, 3);
    PutRaw(src, 1, 1, 4);
    // The border of 9s shows a write outside the requested rectangle.
    FillRaw(dst, 9);
    // Destination offset i reads source i × 2 / 4, rounded down, so offsets 0 to 3 read 0, 0, 1, 1
    // on each axis.
    EXPECT_EQ(0, dst.StretchBlt(1, 1, 4, 4, &src, 0, 0, 2, 2));
    const uint32_t expected[6][6] = {{9, 9, 9, 9, 9, 9}, {9, 1, 1, 2, 2, 9}, {9, 1, 1, 2, 2, 9},
                                     {9, 3, 3, 4, 4, 9}, {9, 3, 3, 4, 4, 9}, {9, 9, 9, 9, 9, 9}};
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) EXPECT_EQ(expected[y][x], GetRaw(dst, x, y)) << x << "," << y;
    // Shrinking 2×2 to 1×1 takes the top-left pixel; a destination cut by the edge still
    // samples as if whole.
    EXPECT_EQ(0, dst.StretchBlt(0, 0, 1, 1, &src, 0, 0, 2, 2));
    EXPECT_EQ(1u, GetRaw(dst, 0, 0));
    // Column 0 is offset 2 of the stretched picture and reads source column 1; row 5 is offset 0
    // and reads source row 0. That pixel is 2. Scaling only the visible part would give 1 here.
    EXPECT_EQ(0, dst.StretchBlt(-2, 5, 4, 4, &src, 0, 0, 2, 2));
    EXPECT_EQ(2u, GetRaw(dst, 0, 5));
    EXPECT_EQ(1, dst.StretchBlt(0, 0, 0, 4, &src, 0, 0, 2, 2));
  }
}

// Blit's results tell the refusals apart: 1 for an unknown mode, 2 when the plane itself is not
// allocated, 3 when the source is not, 4 when nothing is left after clipping. Mode 1 adds.
TEST(AlphaPlane, BlitClipsCopiesAndSaturates) {
  AlphaPlane a, b;
  ASSERT_EQ(0, a.Allocate(7, 3));
  EXPECT_EQ(1, a.Allocate(7, 3));
  ASSERT_EQ(0, b.Allocate(7, 3));
  a.FillAll(200);
  b.FillAll(100);
  EXPECT_EQ(0, a.Blit(-1, 0, 7, 3, b, 0, 0, 1));
  EXPECT_EQ(255, a.RowTable(0)[0]);  // 200 + 100 capped at 255, over the 4-byte span and the rest
  EXPECT_EQ(255, a.RowTable(2)[5]);
  EXPECT_EQ(200, a.RowTable(2)[6]);  // the destination's left cut shifts the source by one
  EXPECT_EQ(4, a.Blit(7, 0, 2, 2, b, 0, 0, 0));
  EXPECT_EQ(1, a.Blit(0, 0, 2, 2, b, 0, 0, 5));
  AlphaPlane none;
  EXPECT_EQ(2, none.Blit(0, 0, 1, 1, b, 0, 0, 0));
  EXPECT_EQ(3, a.Blit(0, 0, 1, 1, none, 0, 0, 0));
  // The request runs past the 7 × 3 plane and is cut to it; row 0 lies above it and keeps the 255
  // of the earlier blit.
  a.FillRect(5, 1, 10, 10, 7);
  EXPECT_EQ(7, a.RowTable(2)[6]);
  EXPECT_EQ(255, a.RowTable(0)[6 - 1]);
  uint8_t bytes[21] = {};
  // The byte count has to cover 7 × 3 = 21, so 20 is refused.
  EXPECT_EQ(2, a.CopyIn(bytes, 20));
  EXPECT_EQ(0, a.CopyIn(bytes, 21));
  EXPECT_EQ(1, none.CopyIn(bytes, 21));
  // The data's last row comes first in the plane: {5, 6} becomes row 0 and {1, 2} row 2.
  const uint8_t bottomUp[6] = {1, 2, 3, 4, 5, 6};
  AlphaPlane c;
  ASSERT_EQ(0, c.AllocateFromData(2, 3, bottomUp, sizeof(bottomUp)));
  EXPECT_EQ(5, c.RowTable(0)[0]);
  EXPECT_EQ(2, c.RowTable(2)[1]);
  AlphaPlane d;
  EXPECT_EQ(2, d.AllocateFromData(2, 3, bottomUp, 5));
}

// A save's thumbnail loads a mask picture smaller than the screen into a surface's plane: the
// alpha copy draws only where the plane is, never reading past its rows.
TEST(Blt, AlphaCopyClipsToASmallerPlane) {
  for (int format : {555, 565, 888, 8888}) {
    SCOPED_TRACE(format);
    CDirectDrawSurface dst, src;
    ASSERT_EQ(0, dst.CreateSurfaceWithFormat(format, 40, 20));
    ASSERT_EQ(0, src.CreateSurfaceWithFormat(format, 40, 20));
    FillRaw(dst, 0);
    FillRaw(src, 0x1F);
    // The plane made with the surface has to go first, because Allocate refuses a plane that
    // already has storage.
    src.Alpha().Free();
    ASSERT_EQ(0, src.Alpha().Allocate(10, 5));
    src.Alpha().FillAll(255);
    EXPECT_EQ(0, dst.Blt(0, 0, 40, 20, &src, 0, 0, 2));
    EXPECT_EQ(0x1Fu, GetRaw(dst, 9, 4));   // inside the plane: the source
    EXPECT_EQ(0u, GetRaw(dst, 10, 0));     // right of the plane: untouched
    EXPECT_EQ(0u, GetRaw(dst, 39, 4));
    EXPECT_EQ(0u, GetRaw(dst, 5, 5));      // below it
    FillRaw(dst, 0);
    // Source columns 8 and 9 land on 5 and 6. Column 7 would need plane column 10, one past its
    // width.
    EXPECT_EQ(0, dst.Blt(5, 3, 40, 20, &src, 8, 0, 2));
    EXPECT_EQ(0x1Fu, GetRaw(dst, 6, 3));   // source columns 8 and 9
    EXPECT_EQ(0u, GetRaw(dst, 7, 3));
  }
}

TEST(Registry, SurfacesEnterOnceAndLeaveWhenReleased) {
  CDirectDrawManager& m = DirectDrawManager();
  // The manager is shared by the tests, so counts are compared with the number found at the start,
  // not with fixed ones.
  int before = m.Registry().Count();
  {
    CDirectDrawSurface s;
    ASSERT_EQ(0, s.CreateSurfaceWithFormat(565, 4, 4));
    EXPECT_TRUE(m.Registry().Contains(&s));
    // Creation already entered the surface; adding it again must not make a second entry.
    m.Registry().Add(&s);
    EXPECT_EQ(before + 1, m.Registry().Count());
    s.ReleaseSurface();
    EXPECT_FALSE(m.Registry().Contains(&s));
    // Created again so that the surface is registered when the scope ends: the count after it then
    // shows that destruction takes it out too.
    ASSERT_EQ(0, s.CreateSurfaceWithFormat(565, 4, 4));
  }
  EXPECT_EQ(before, m.Registry().Count());
}

TEST(Registry, ReloadRebuildsCreatedSurfacesEmpty) {
  CDirectDrawManager& m = DirectDrawManager();
  m.Init(nullptr, 0, 0);
  // This has to come before the primary surface is created, as the format code checked below
  // follows from the desktop layout.
  m.SetDesktopFormat(DesktopFormatOf(565));
  CDirectDrawSurface primary;
  ASSERT_EQ(0, m.CreatePrimarySurface(primary));
  EXPECT_EQ(565, m.GetPixelFormatCode());
  CDirectDrawSurface s;
  ASSERT_EQ(0, m.CreateSurface(s, 5, 4, kSystemMemory));
  FillRaw(s, 0x1234);
  m.Reload();
  ASSERT_TRUE(s.HasPixels());
  EXPECT_EQ(5, s.GetWidth());
  EXPECT_EQ(4, s.GetHeight());
  EXPECT_EQ(0u, GetRaw(s, 2, 2));  // content of a surface that is not file-backed is lost
  EXPECT_TRUE(primary.IsPrimary());
  // The manager outlives this test, so its registry is emptied and the desktop layout changed from
  // 565 before the next one.
  m.Registry().Clear();
  m.SetDesktopFormat(DesktopFormatOf(8888));
}

// A layout is the bit depth followed by the red, green and blue masks. Depth alone doesn't decide:
// 32 bits with red and blue exchanged gives 0, as 8 bits does.
TEST(Manager, PixelFormatCodesFromDesktopLayouts) {
  CDirectDrawManager& m = DirectDrawManager();
  m.Init(nullptr, 0, 0);
  EXPECT_EQ(555, m.PixelFormatCode({16, 0x7C00, 0x03E0, 0x001F}));
  EXPECT_EQ(565, m.PixelFormatCode({16, 0xF800, 0x07E0, 0x001F}));
  EXPECT_EQ(888, m.PixelFormatCode({24, 0xFF0000, 0x00FF00, 0x0000FF}));
  EXPECT_EQ(8888, m.PixelFormatCode({32, 0xFF0000, 0x00FF00, 0x0000FF}));
  EXPECT_EQ(0, m.PixelFormatCode({8, 0, 0, 0}));
  EXPECT_EQ(0, m.PixelFormatCode({32, 0x0000FF, 0x00FF00, 0xFF0000}));
  EXPECT_EQ(1, m.Init(nullptr, 0, 1));  // DIB mode
  // The same layout gave 565 above; in DIB mode the answer is 0 and no primary surface can be
  // made.
  EXPECT_EQ(0, m.PixelFormatCode({16, 0xF800, 0x07E0, 0x001F}));
  CDirectDrawSurface primary;
  EXPECT_EQ(1, m.CreatePrimarySurface(primary));
  // Leaves DIB mode again, since the mode would stay set in the shared manager.
  m.Init(nullptr, 0, 0);
}

TEST(Surface, WrapTakesOverABufferInTheDisplayFormat) {
  CDirectDrawManager& m = DirectDrawManager();
  m.SetPixelFormatCode(8888);
  CDirectDrawSurface s;
  // A buffer in another format than the display's is refused, and the surface stays empty, so the
  // second wrap can succeed.
  EXPECT_EQ(1, s.WrapSurface(PixelBuffer::Create(16, 9, 565)));
  auto buffer = PixelBuffer::Create(16, 9, 8888);
  // The address is taken before the move; finding it again through Lock() shows that the pixels
  // were taken over and not copied.
  uint8_t* bits = buffer->Bits();
  ASSERT_EQ(0, s.WrapSurface(std::move(buffer)));
  EXPECT_EQ(bits, s.Lock());
  EXPECT_EQ(16, s.GetWidth());
  EXPECT_EQ(9, s.GetHeight());
  EXPECT_EQ(8888, s.PixelFormatCode());
  m.SetPixelFormatCode(0);
}

}  // namespace
