// ClearBytes: every byte of the span ends zero whatever its place against page boundaries, and
// nothing outside the span is written.
#include "graphics/clear_bytes.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometric_test_support.h"

namespace {

TEST(ClearBytes, ZeroesTheSpanOnlyAcrossPageBoundaries) {
  constexpr size_t kBlock = 4 * 4096;
  struct Case {
    size_t start, length;
    std::vector<size_t> marks;  // offsets from the start set to non-zero before the clear
  };
  const Case cases[] = {
      {0, kBlock - 8, {0, 4095, 4096, 8191, 12000}},
      {3, 4093, {0, 4092}},          // ends exactly on a boundary
      {4000, 200, {0, 95, 96, 199}},  // straddles one boundary
      {4096, 4096, {4095}},          // one whole page, mark on its last byte
      {100, 10000, {63, 64, 65, 9999}},
      {17, 0, {}},
  };
  for (const Case& c : cases) {
    // Aligned to a page inside the vector so the case offsets place the span as written.
    std::vector<uint8_t> storage(kBlock + 4096, 0xEE);
    uint8_t* base = storage.data() + (4096 - reinterpret_cast<uintptr_t>(storage.data()) % 4096);
    for (size_t i = 0; i < c.length; ++i) base[c.start + i] = 0;
    for (size_t m : c.marks) base[c.start + m] = static_cast<uint8_t>(m | 1);
    ClearBytes(base + c.start, c.length);
    for (size_t i = 0; i < c.length; ++i) ASSERT_EQ(base[c.start + i], 0) << c.start << "+" << i;
    if (c.start > 0) {
      EXPECT_EQ(base[c.start - 1], 0xEE) << c.start;
    }
    EXPECT_EQ(base[c.start + c.length], 0xEE) << c.start;
  }
}

// Black fills go through the clear: a clipped rectangle becomes black in every format, the
// pixels around it and the alpha plane's unfilled part keep what they held.
TEST(ClearBytes, BlackFillRectAndZeroPlaneFillsKeepTheirEdges) {
  for (int format : fxtest::kAllFormats) {
    SCOPED_TRACE(format);
    auto s = fxtest::Make(format, 1100, 9);  // rows longer than a page in every format
    ASSERT_NE(s, nullptr);
    const uint32_t grey = fxtest::Colour(*s, 90, 91, 92);
    fxtest::Fill(*s, grey);
    s->Alpha().FillAll(77);
    ASSERT_EQ(0, s->FillRect(-5, 2, 1060, 100, 0, 0, 0));  // clipped to x 0..1054, rows 2..8
    s->Alpha().FillRect(3, 1, 1090, 3, 0);
    for (int y = 0; y < 9; ++y) {
      for (int x : {0, 1, 1054, 1055, 1099}) {
        const bool black = y >= 2 && x <= 1054;
        EXPECT_EQ(fxtest::Get(*s, x, y), black ? 0u : grey) << x << "," << y;
      }
      for (int x : {2, 3, 1092, 1093}) {
        const bool clear = y >= 1 && y <= 3 && x >= 3 && x <= 1092;
        EXPECT_EQ(s->Alpha().RowTable(y)[x], clear ? 0 : 77) << x << "," << y;
      }
    }
    s->Alpha().FillAll(0);
    for (int y = 0; y < 9; ++y) EXPECT_EQ(s->Alpha().RowTable(y)[1099], 0);
  }
}

}  // namespace

// A whole-picture colour fill of a fresh picture is written only when the pixels are first
// used; whatever comes after it (a partial fill, another whole fill, black) reads as if every
// fill had been written at once.
TEST(ClearBytes, WholeColourFillsOfFreshPicturesReadAsWritten) {
  for (int format : fxtest::kAllFormats) {
    SCOPED_TRACE(format);
    auto s = fxtest::Make(format, 1100, 9);
    ASSERT_NE(s, nullptr);
    const uint32_t grey = fxtest::Colour(*s, 90, 91, 92), blue = fxtest::Colour(*s, 10, 20, 200);
    ASSERT_EQ(0, s->FillRect(0, 0, 1100, 9, 90, 91, 92));
    ASSERT_EQ(0, s->FillRect(0, 0, 1100, 9, 10, 20, 200));  // the later whole fill wins
    ASSERT_EQ(0, s->FillRect(2, 3, 5, 2, 0, 0, 0));          // a part: the colour is written first
    EXPECT_EQ(fxtest::Get(*s, 0, 0), blue);
    EXPECT_EQ(fxtest::Get(*s, 2, 3), 0u);
    EXPECT_EQ(fxtest::Get(*s, 1099, 8), blue);

    auto t = fxtest::Make(format, 1100, 9);
    ASSERT_EQ(0, t->FillRect(-4, -4, 2000, 20, 90, 91, 92));  // clipped to the whole picture
    ASSERT_EQ(0, t->FillRect(0, 0, 1100, 9, 0, 0, 0));        // black over it: zero again
    EXPECT_EQ(fxtest::Get(*t, 5, 5), 0u);
    ASSERT_EQ(0, t->FillRect(0, 0, 1100, 9, 90, 91, 92));
    CDirectDrawSurface copy;
    ASSERT_EQ(0, copy.CreateSurfaceWithFormat(format, 1100, 9));
    ASSERT_EQ(0, copy.Blt(0, 0, 1100, 9, t.get(), 0, 0, 0));  // read as a source
    EXPECT_EQ(fxtest::Get(copy, 1099, 8), grey);
    if (format != kFormatDib) EXPECT_EQ(t->GetDirtyRect().right, 1100);  // DIBs keep no dirty rectangle
  }
}
