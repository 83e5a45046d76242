// CLeafEffect and its falling leaves ("fallingobject"): turning, animated pictures of three
// kinds (sakura, green, brown) drifting down more slowly than snow.
#pragma once
#include "effects/snow_effect.h"

// One of the nine leaf pictures: a strip of frames of one size.
struct LeafPicture {
  const char* name;
  int32_t frameWidth;
  int32_t frameHeight;
  int32_t frames;
  int32_t period;  // updates per frame
};
extern const LeafPicture kLeafPictures[9];

class CFallingObject : public CSnowFlake {
 public:
  // A leaf of picture type t (0..8) drawn from `picture`.
  CFallingObject(const WeatherWorld& world, int32_t type, CDirectDrawSurface* picture);
  uint8_t Update();
  uint8_t Draw();

  int32_t type;
  int32_t frameWidth;
  int32_t frameHeight;
  int32_t frameCount;
  int32_t framePeriod;
  int32_t currentFrame;
  int32_t updateCounter;
  int32_t angle;       // 0..1023
  int32_t angleSpeed;  // 0..9 per update
};

class CLeafEffect : public CSnowEffect {
 public:
  explicit CLeafEffect(WeatherContext context = {});

  // n leaves of kind k (0 sakura, 1 green, 2 brown: each leaf one of the kind's three pictures)
  // over `background`; leaves at or behind `threshold` are hidden where the mask is non-zero.
  void Start(int32_t n, CDirectDrawSurface* background, int32_t kind, const AlphaPlane* mask, float threshold);
  // As every effect's stop; the leaf pictures are released.
  void Stop() override;
  // Leaves keep their 32 ms period.
  void SetUpdatePeriod(int32_t ms) = delete;

  CDirectDrawSurface& Picture(int type) { return m_leaves[type]; }

  int32_t leafEnabled = 1;  // a second enabled flag of its own, which nothing reads

 protected:
  CWeatherParticle* NewParticle() override;

 private:
  int32_t m_kind = 0;
  CDirectDrawSurface m_leaves[9];
};
