// The weather records kept in the save image: rain, snow and falling leaves.
#pragma once
#include <cstddef>
#include <cstdint>

// One weather effect's stored settings (80 bytes).
struct WeatherRecord {
  enum Kind { kRain = 0, kSnow = 1, kLeaf = 2, kCount = 3 };
  int32_t on;
  char picture[32];           // snow only: flake picture ("yuki.bmp" by default)
  int32_t cameraPosition[3];  // x, y, z
  int32_t cameraDirection[3];
  int32_t wind[3];
  int32_t power;              // particle count, 100 after reset
  int32_t speed;              // update period, 100 after reset
};
static_assert(sizeof(WeatherRecord) == 80);
static_assert(offsetof(WeatherRecord, picture) == 4);
static_assert(offsetof(WeatherRecord, cameraPosition) == 36);
static_assert(offsetof(WeatherRecord, cameraDirection) == 48);
static_assert(offsetof(WeatherRecord, wind) == 60);
static_assert(offsetof(WeatherRecord, power) == 72);
static_assert(offsetof(WeatherRecord, speed) == 76);
