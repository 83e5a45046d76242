// Computes the sine and cosine tables of the 1024 angle steps.
#include "graphics/rotate_tables.h"

#include <cmath>
#include <numbers>

namespace {

AngleTables buildAngleTables() {
  AngleTables t{};
  for (int j = 0; j < AngleTables::kSteps; ++j) {
    const double a = 2.0 * std::numbers::pi * j / AngleTables::kSteps;
    t.sine[j] = static_cast<int16_t>(std::trunc(1024.0 * std::sin(a)));
    t.cosine[j] = static_cast<int16_t>(std::trunc(1024.0 * std::cos(a)));
  }
  return t;
}

}  // namespace

const AngleTables& angleTables() {
  static const AngleTables tables = buildAngleTables();
  return tables;
}
