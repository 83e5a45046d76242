// The 16.16 fixed-point walk shared by the rotations: source positions of destination pixels.
#pragma once
#include <cstdint>

#include "graphics/rotate_tables.h"

// Source position u, v (16.16) of a destination pixel (X, Y) for a pivot (cx, cy) placed at
// (dx + cx, dy + cy): u = cx + k (C (X - dx - cx) + S (Y - dy - cy)),
// v = cy + k (-S (X - dx - cx) + C (Y - dy - cy)), k = (1024 / zoom) / 1024 as a float.
// The origin (0, 0) and the steps are computed in floating point and truncated; a step is the
// difference of the truncated positions of neighbouring pixels. 64-bit so that extreme zooms
// cannot overflow.
struct RotateWalk {
  int64_t u0 = 0, v0 = 0;          // at destination (0, 0)
  int64_t uStepX = 0, vStepX = 0;  // one pixel right
  int64_t uStepY = 0, vStepY = 0;  // one row down

  // False for a zoom that cannot scale (zero, negative, not a number) or so small that the
  // positions leave the fixed-point range.
  bool Init(int dx, int dy, int cx, int cy, int angle, float zoom) {
    if (!(zoom > 0.0f)) return false;
    bool inRange = true;
    const AngleTables& t = angleTables();
    const int j = angle & (AngleTables::kSteps - 1);
    const double s = t.sine[j], c = t.cosine[j];
    const float k = (1024.0f / zoom) / 1024.0f;
    auto fix = [&](double X, double Y, bool wantV) {
      const double ox = X - dx - cx, oy = Y - dy - cy;
      const double p = wantV ? cy + k * (-s * ox + c * oy) : cx + k * (c * ox + s * oy);
      const double fixed = p * 65536.0;
      if (!(fixed > -4.0e18 && fixed < 4.0e18)) {
        inRange = false;
        return int64_t{0};
      }
      return static_cast<int64_t>(fixed);
    };
    u0 = fix(0, 0, false);
    v0 = fix(0, 0, true);
    uStepX = fix(1, 0, false) - u0;
    vStepX = fix(1, 0, true) - v0;
    uStepY = fix(0, 1, false) - u0;
    vStepY = fix(0, 1, true) - v0;
    // Steps are added once per pixel of rows and columns far below 2^15: no overflow beyond.
    return inRange && uStepX > -(int64_t{1} << 46) && uStepX < (int64_t{1} << 46) && vStepX > -(int64_t{1} << 46) &&
           vStepX < (int64_t{1} << 46) && uStepY > -(int64_t{1} << 46) && uStepY < (int64_t{1} << 46) &&
           vStepY > -(int64_t{1} << 46) && vStepY < (int64_t{1} << 46);
  }
};
