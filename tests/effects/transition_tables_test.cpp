// Values of the transition tables at known points of the 800 x 600 screen.
#include "effects/transition_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks entries of the lookup tables against values worked out by hand and, for the angle and
// ring tables, against the library formula at every pixel. Most tests read the shared object
// through tables(), while the last builds a 5 x 3 instance of its own. The tests only read, so
// they do not depend on each other's order.
const TransitionTables& tables() { return transitionTables(); }

TEST(TransitionTables, SizeOfTheScreen) {
  EXPECT_EQ(tables().width(), 800);
  EXPECT_EQ(tables().height(), 600);
  EXPECT_EQ(&transitionTables(), &tables());  // one process-wide object
}

// Indices 0 to 1023 make one turn, a quarter being 256 entries. Entry 128 is an eighth: 1024 *
// 0.7071 = 724.08, kept as 724.
TEST(TransitionTables, SineAndCosineInStepsOfATurn) {
  struct Case { int i; int sine; int cosine; };
  const Case cases[] = {
      {0, 0, 1024}, {128, 724, 724}, {256, 1024, 0}, {512, 0, -1024}, {768, -1024, 0},
      {1, 6, 1023},  // 1024 * sin(2 pi / 1024) = 6.28, cosine 1023.98: both truncated toward zero
      {1023, -6, 1023},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tables().sine()[c.i], c.sine) << c.i;
    EXPECT_EQ(tables().cosine()[c.i], c.cosine) << c.i;
  }
  EXPECT_EQ(tables().sine(), angleTables().sine);
}

TEST(TransitionTables, AngleAboutTheCentre) {
  struct Case { int x; int y; int value; };
  const Case cases[] = {
      {400, 300, 0},     // atan2(0, 0) = 0
      {500, 300, 0},     // straight right
      {300, 300, 861},   // straight left: 1024 sin(1) = 861.6
      {400, 400, 490},   // straight down: 1024 sin(1/2) = 490.9
      {400, 200, 533},   // straight up: -490.9 + 1024 = 533.09
      {500, 400, 253},   // 45 degrees: 1024 sin(1/4) = 253.3
      {500, 200, 770},   // -45 degrees: 1024 - 253.3 = 770.7
  };
  for (const Case& c : cases) EXPECT_EQ(tables().angleAt(c.x, c.y), c.value) << c.x << "," << c.y;
}

// Distances run from (400, 300), or from (400, 0) for the top table. The largest checked is about
// 720, so the modulo never takes effect here.
TEST(TransitionTables, DistancesModulo1024) {
  EXPECT_EQ(tables().centreDistanceAt(400, 300), 0);
  EXPECT_EQ(tables().centreDistanceAt(403, 304), 5);
  EXPECT_EQ(tables().centreDistanceAt(0, 0), 500);
  EXPECT_EQ(tables().centreDistanceAt(799, 599), 498);  // hypot(399, 299) = 498.6
  EXPECT_EQ(tables().ringDistanceAt(0, 0), 500);
  EXPECT_EQ(tables().topDistanceAt(400, 0), 0);
  EXPECT_EQ(tables().topDistanceAt(0, 599), 720);  // hypot(400, 599) = 720.3
  // hypot(399, 599) = 719.7, so rounding instead of truncating would give 720.
  EXPECT_EQ(tables().topDistanceAt(799, 599), 719);
}

TEST(TransitionTables, TopAngleAndRing) {
  // Top: 1024 sin(atan2(y, dx) / 2 pi); straight down is 1024 sin(1/4) = 253.3, right 0, left sin(1/2).
  EXPECT_EQ(tables().topAngleAt(400, 0), 0);
  EXPECT_EQ(tables().topAngleAt(400, 100), 253);
  EXPECT_EQ(tables().topAngleAt(0, 0), 490);
  // Ring: near the centre q = 2 pi, so 1024 sin(1) = 861; at r = 100, q = 63.66, sin(0.0987) * 1024 = 100.9.
  EXPECT_EQ(tables().ringAt(400, 300), 861);
  EXPECT_EQ(tables().ringAt(405, 300), 861);
  EXPECT_EQ(tables().ringAt(500, 300), 100);
  EXPECT_EQ(tables().ringAt(300, 300), 100);
  EXPECT_EQ(tables().ringAt(400, 200), 100);
}

TEST(TransitionTables, AnglesAndRingsMatchTheLibraryFormulaEverywhere) {
  // The tables use symmetry and fast series; every entry must still be the truncated library value.
  const double pi = 3.14159265358979323846;
  // The 1024 is added before truncation: -490.9 becomes 533.1 and then 533, whereas truncating
  // first would give 534.
  auto wrap = [](double v) { return static_cast<int>(v < 0 ? std::trunc(v + 1024) : std::trunc(v)); };
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      // Integer subtraction makes dy +0.0 on row 300, so atan2 yields +pi left of the centre and
      // the entry is 861; -0.0 would yield -pi and 162.
      const double dx = x - 400, dy = y - 300;
      const double a = 1024.0 * std::sin(std::atan2(dy, dx) / pi);
      // ASSERT stops at the first wrong pixel, which spares a report for each of the 480,000.
      ASSERT_EQ(tables().angleAt(x, y), wrap(a)) << x << "," << y;
      // y is never negative, so the angle stays within 0 to pi and wrap never adds 1024.
      ASSERT_EQ(tables().topAngleAt(x, y), wrap(1024.0 * std::sin(std::atan2(double(y), dx) / (2 * pi)))) << x << "," << y;
      const double r = std::hypot(dx, dy);
      // The lower bound holds for radii under pi * pi, about 9.87, and keeps the centre from
      // dividing by zero.
      const double q = std::max(r * 2 / pi, 2 * pi);
      ASSERT_EQ(tables().ringAt(x, y), static_cast<int>(1024.0 * std::sin(2 * pi / q))) << x << "," << y;
    }
  }
}

// The checked rows give 0 up to 511, then (row - 512) / 2 in whole numbers: 515 gives 1, 1023
// gives 255.
TEST(TransitionTables, RampRowsInPairs) {
  EXPECT_EQ(tables().rampAt(0, 0), 0);
  EXPECT_EQ(tables().rampAt(511, 1023), 0);
  EXPECT_EQ(tables().rampAt(512, 0), 0);
  EXPECT_EQ(tables().rampAt(513, 5), 0);
  EXPECT_EQ(tables().rampAt(514, 7), 1);
  EXPECT_EQ(tables().rampAt(515, 1023), 1);
  EXPECT_EQ(tables().rampAt(1023, 300), 255);
}

TEST(TransitionTables, DitherRepeatsEveryFourPixels) {
  const uint8_t matrix[4][4] = {{10, 4, 6, 8}, {12, 0, 2, 14}, {7, 9, 11, 5}, {3, 15, 13, 1}};
  for (int y : {0, 1, 2, 3, 598, 599})
    for (int x : {0, 1, 2, 3, 796, 799}) EXPECT_EQ(tables().ditherAt(x, y), matrix[y % 4][x % 4]) << x << "," << y;
}

// The table runs a quarter turn past 4096, to at least entry 5119, so s[i + 1024] serves as the
// cosine of s[i] without wrapping the index.
TEST(TransitionTables, FineSineTurnsEvery4096Entries) {
  const float* s = tables().fineSine();
  EXPECT_EQ(s[0], 0.0f);
  EXPECT_NEAR(s[1024], 1.0f, 1e-6);
  EXPECT_NEAR(s[2048], 0.0f, 1e-6);
  EXPECT_NEAR(s[3072], -1.0f, 1e-6);
  EXPECT_NEAR(s[5119], std::sin(5119 * 0.00153398046875), 1e-6);
  for (int i = 0; i < 4096; i += 97) EXPECT_NEAR(s[i + 1024] * s[i + 1024] + s[i] * s[i], 1.0f, 1e-5);
}

TEST(TransitionTables, OtherScreenSizes) {
  const TransitionTables small(5, 3);  // odd sizes: the centre is (2, 1)
  EXPECT_EQ(small.centreDistanceAt(2, 1), 0);
  // hypot(2, 1) = 2.24, truncated to 2.
  EXPECT_EQ(small.centreDistanceAt(4, 2), 2);
  EXPECT_EQ(small.angleAt(2, 0), 533);
  EXPECT_EQ(small.angleAt(2, 2), 490);
}

}  // namespace
