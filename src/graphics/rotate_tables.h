// AngleTables: sine and cosine of the 1024 angle steps of a turn, scaled by 1024, shared by rotations and transitions.
#pragma once
#include <cstdint>

struct AngleTables {
  static constexpr int kSteps = 1024;  // angle indexes per turn
  int16_t sine[kSteps];                // trunc(1024 * sin(2 pi j / 1024))
  int16_t cosine[kSteps];              // trunc(1024 * cos(2 pi j / 1024))
};

// The process-wide tables, computed on first use and read-only afterwards.
const AngleTables& angleTables();
