// CRainEffect and its drops ("rain"): lines lightened towards white, falling 1.6 per update.
#pragma once
#include "effects/weather_effect.h"

class CRainDrop : public CWeatherParticle {
 public:
  static constexpr int32_t kLightening = 64;  // of 256, towards white

  explicit CRainDrop(const WeatherWorld& world);
  // Not visible; a new place above the world's top half and a tail 1.4 to 2.4 long.
  void Reset();
  uint8_t Update();
  uint8_t Draw();

  Vector3 tail;
  int32_t x2 = 0;  // the tail's screen point (sx, sy hold the head's)
  int32_t y2 = 0;
};

class CRainEffect : public CWeatherEffect {
 public:
  explicit CRainEffect(WeatherContext context = {});

  // n drops over `background` (copied to the destination each frame unless it is the
  // destination); drops at or behind `threshold` are hidden where the mask is non-zero.
  void Start(int32_t n, CDirectDrawSurface* background, const AlphaPlane* mask, float threshold);
  void SetUpdatePeriod(int32_t ms) { updatePeriod = ms; }

 protected:
  CWeatherParticle* NewParticle() override { return new CRainDrop(World()); }
};
