// Computes the transition tables: angles, distances and rings about the centre and the top edge, ramp, dither, fine sine.
#include "effects/transition_tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Angle-style storage: negative values wrap into 0..1023 by adding 1024.
int16_t wrapAngle(double v) {
  // Conversion to an integer truncates toward zero; v + 1024 is positive for v in (-1024, 0).
  return static_cast<int16_t>(v < 0 ? static_cast<int>(v + 1024.0) : static_cast<int>(v));
}

// trunc(hypot(dx, dy)) modulo 1024; the root of an exact integer is correctly rounded, so this
// is the true truncated distance.
int16_t distance(int dx, int dy, double* root) {
  const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
  *root = r;
  return static_cast<int16_t>(static_cast<int>(r) % 1024);
}

// Fast forms of the trigonometry (within 1e-6 of the library's on the scale of the tables),
// used first; a value that comes within 1e-4 of a whole number (where truncation could go
// either way) is recomputed with the library functions, so every entry is what the library gives.
constexpr double kNearWhole = 1e-4;

bool nearWhole(double v) {
  const double f = std::fabs(v - static_cast<double>(static_cast<int64_t>(v)));  // 0 <= f < 1
  return f < kNearWhole || f > 1.0 - kNearWhole;
}

// sin(a) for |a| <= 1 by its Taylor series to a^11 (error below 2e-10).
inline double fastSin(double a) {
  const double a2 = a * a;
  const double p =
      1.0 + a2 * (-1.0 / 6 + a2 * (1.0 / 120 + a2 * (-1.0 / 5040 + a2 * (1.0 / 362880 + a2 * (-1.0 / 39916800)))));
  return p * a;
}

// atan(u) for |u| <= tan(pi/8) by its series to u^13 (error below 1e-7).
inline double fastAtanSmall(double u) {
  const double u2 = u * u;
  const double p = 1.0 + u2 * (-1.0 / 3 + u2 * (1.0 / 5 + u2 * (-1.0 / 7 + u2 * (1.0 / 9 + u2 * (-1.0 / 11 + u2 * (1.0 / 13))))));
  return p * u;
}

// atan2(y, x[i]) for y >= 0 and x[i] = 0, 1, 2 ... count - 1 (the first quadrant), written
// without branches so that the loop is vectorised.
void fastAtan2Row(double y, int count, double* out) {
  for (int i = 0; i < count; ++i) {
    const double x = i;
    const double big = std::max(x, y), small = std::min(x, y);
    const double t = small / (big == 0 ? 1.0 : big);
    const bool upper = t > 0.41421356237309503;  // beyond tan(pi/8): atan t = pi/4 + atan((t-1)/(t+1))
    const double u = upper ? (t - 1) / (t + 1) : t;
    const double r = (upper ? kPi / 4 : 0.0) + fastAtanSmall(u);
    out[i] = y > x ? kPi / 2 - r : r;
  }
}

// Row of 1024 sin(atan2(y, x - cx) / divisor) for x = 0 .. width - 1 and y >= 0, from the
// first-quadrant angles (atan2(y, -a) = pi - atan2(y, a)); exact where truncation is in doubt.
void angleRow(double y, int cx, int width, double divisor, const double* quadrant, double* out) {
  for (int x = 0; x < width; ++x) {
    const int dx = x - cx;
    const double theta = dx < 0 ? kPi - quadrant[-dx] : quadrant[dx];
    out[x] = 1024.0 * fastSin(theta / divisor);
  }
  for (int x = 0; x < width; ++x) {
    if (nearWhole(out[x])) out[x] = 1024.0 * std::sin(std::atan2(y, static_cast<double>(x - cx)) / divisor);
  }
}

constexpr uint8_t kDither[4][4] = {{10, 4, 6, 8}, {12, 0, 2, 14}, {7, 9, 11, 5}, {3, 15, 13, 1}};

}  // namespace

TransitionTables::TransitionTables(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)) {
  const size_t pixels = static_cast<size_t>(m_width) * m_height;
  m_angle.resize(pixels);
  m_centreDistance.resize(pixels);
  m_topAngle.resize(pixels);
  m_topDistance.resize(pixels);
  m_ring.resize(pixels);
  m_ringDistance.resize(pixels);
  m_dither.resize(pixels);
  buildCentreTables();
  buildTopTables();
  buildRamp();
  buildDither();
  buildFineSine();
  (void)angleTables();  // the sine and cosine tables are shared with the rotations
}

// Angle, centre distance, ring and ring distance about (W/2, H/2). The angle is odd in dy
// (atan2 and sine are odd), ring and distances depend on |dx| and |dy| only, so each value is
// computed once for a row pair dy = +ay / -ay.
void TransitionTables::buildCentreTables() {
  const int cx = m_width / 2;
  const int cy = m_height / 2;
  std::vector<double> angles(m_width), quadrant(std::max(cx, m_width - cx) + 1);
  std::vector<int16_t> ringByAx(cx + 1), distByAx(cx + 1);
  for (int ay = 0; ay <= cy; ++ay) {
    const int below = cy + ay;  // row with dy = +ay
    const int above = cy - ay;  // row with dy = -ay
    const bool hasBelow = below < m_height;
    const bool hasAbove = ay > 0 && above >= 0;
    if (!hasBelow && !hasAbove) continue;
    fastAtan2Row(ay, static_cast<int>(quadrant.size()), quadrant.data());
    angleRow(ay, cx, m_width, kPi, quadrant.data(), angles.data());
    for (int ax = 0; ax <= cx; ++ax) {
      double r = 0;
      distByAx[ax] = distance(ax, ay, &r);
      const double q = std::max(r * 2.0 / kPi, 2.0 * kPi);
      const double v = 1024.0 * fastSin(2.0 * kPi / q);
      ringByAx[ax] = wrapAngle(nearWhole(v) ? 1024.0 * std::sin(2.0 * kPi / q) : v);
    }
    for (int x = 0; x < m_width; ++x) {
      const int ax = std::abs(x - cx);
      if (hasBelow) {
        const size_t i = cell(x, below);
        m_angle[i] = wrapAngle(angles[x]);
        m_centreDistance[i] = distByAx[ax];
        m_ring[i] = ringByAx[ax];
        m_ringDistance[i] = distByAx[ax];
      }
      if (hasAbove) {
        const size_t i = cell(x, above);
        m_angle[i] = wrapAngle(ay == 0 ? angles[x] : -angles[x]);
        m_centreDistance[i] = distByAx[ax];
        m_ring[i] = ringByAx[ax];
        m_ringDistance[i] = distByAx[ax];
      }
    }
  }
}

// Angle and distance about the middle of the top edge (W/2, 0).
void TransitionTables::buildTopTables() {
  const int cx = m_width / 2;
  std::vector<double> angles(m_width), quadrant(std::max(cx, m_width - cx) + 1);
  for (int y = 0; y < m_height; ++y) {
    int16_t* angle = &m_topAngle[cell(0, y)];
    int16_t* dist = &m_topDistance[cell(0, y)];
    fastAtan2Row(y, static_cast<int>(quadrant.size()), quadrant.data());
    angleRow(y, cx, m_width, 2.0 * kPi, quadrant.data(), angles.data());
    for (int x = 0; x < m_width; ++x) {
      double r = 0;
      dist[x] = distance(x - cx, y, &r);
      angle[x] = wrapAngle(angles[x]);
    }
  }
}

void TransitionTables::buildRamp() {
  m_ramp.resize(static_cast<size_t>(kRampRows) * kRampColumns);
  for (int v = 0; v < kRampRows; ++v) {
    const uint8_t value = v < 512 ? 0 : static_cast<uint8_t>((v - 512) / 2);
    std::fill_n(m_ramp.begin() + static_cast<ptrdiff_t>(v) * kRampColumns, kRampColumns, value);
  }
}

void TransitionTables::buildDither() {
  for (int y = 0; y < m_height; ++y) {
    uint8_t* row = &m_dither[cell(0, y)];
    for (int x = 0; x < m_width; ++x) row[x] = kDither[y & 3][x & 3];
  }
}

void TransitionTables::buildFineSine() {
  m_fineSine.resize(kFineSineEntries);
  for (int i = 0; i < kFineSineEntries; ++i) m_fineSine[i] = static_cast<float>(std::sin(i * kFineSineStep));
}

const TransitionTables& transitionTables() {
  static const TransitionTables tables(800, 600);
  return tables;
}
