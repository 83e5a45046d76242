// CSnowEffect and its flakes ("snow"): a picture drifting down with the wind, drawn at the
// size its distance gives.
#pragma once
#include "effects/weather_effect.h"
#include "graphics/surface.h"

class CSnowFlake : public CWeatherParticle {
 public:
  CSnowFlake(const WeatherWorld& world, CDirectDrawSurface* picture, const char* name = "snow",
             float gravity = 0.0012f);
  // Not visible, a new place as a rain drop's, at rest.
  void Reset();
  // Falls by the gravity, takes the wind (and, with an upward or downward wind, a random
  // jitter), slows by 3 %, wraps across the sides and is projected.
  uint8_t Update();
  uint8_t Draw();

  Vector3 velocity;
  int32_t size = 0;  // trunc(perspective factor)

 protected:
  // The flake's motion and projection, shared with the falling leaves.
  void Move();

  CDirectDrawSurface* m_picture;
  float m_gravity;
};

class CSnowEffect : public CWeatherEffect {
 public:
  static constexpr const char* kDefaultPicture = "yuki.bmp";

  explicit CSnowEffect(WeatherContext context = {});

  // n flakes of the picture `name` (from the picture archive) over `background`; flakes at or
  // behind `threshold` are hidden where the mask is non-zero. The wind is calm again.
  void Start(int32_t n, CDirectDrawSurface* background, const char* name, const AlphaPlane* mask, float threshold);
  // As every effect's stop; the flake picture is released and the transition-in-progress flag
  // cleared as well.
  void Stop() override;
  void SetUpdatePeriod(int32_t ms) { updatePeriod = ms; }
  void SetWind(float x, float y, float z) { CWeatherEffect::SetWind(x, y, z); }

  CDirectDrawSurface& Picture() { return m_flake; }

 protected:
  CSnowEffect(const char* className, WeatherContext context);
  CWeatherParticle* NewParticle() override { return new CSnowFlake(World(), &m_flake); }

 private:
  CDirectDrawSurface m_flake;
};
