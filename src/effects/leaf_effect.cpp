// Falling leaves: the picture table, the leaves' frames and turning, and the rotated scaled copy.
#include "effects/leaf_effect.h"

#include "app/crt_random.h"
#include "graphics/rotate_zoom.h"

// Falling leaves built on the snow flake's motion, with turning and frame animation added. Start
// settles the kind and loads the nine pictures, NewParticle gives each leaf one of its kind's
// three, and the leaf then moves in Update and is drawn in Draw. The table's order matters: three
// rows for each kind, found at 3 * kind + 0..2, and the same index selects the loaded surface.
const LeafPicture kLeafPictures[9] = {
    {"sakura00.bmp", 48, 48, 6, 500},   {"sakura01.bmp", 48, 48, 8, 50},   {"sakura02.bmp", 48, 48, 8, 50},
    {"midoriha00.bmp", 80, 64, 6, 500}, {"midoriha01.bmp", 80, 80, 8, 50}, {"midoriha02.bmp", 112, 48, 8, 50},
    {"chaha00.bmp", 80, 64, 6, 500},    {"chaha01.bmp", 80, 80, 8, 50},    {"chaha02.bmp", 112, 48, 8, 50},
};

CFallingObject::CFallingObject(const WeatherWorld& world, int32_t t, CDirectDrawSurface* picture)
    : CSnowFlake(world, nullptr, "fallingobject", 0.0006f), type(t) {
  // The base constructor bound these two slots to the snow procedures; the leaf's own take their
  // place.
  BindProc<&CFallingObject::Update>(0);
  BindProc<&CFallingObject::Draw>(1);
  m_picture = picture;
  const LeafPicture& p = kLeafPictures[type];
  frameWidth = p.frameWidth;
  frameHeight = p.frameHeight;
  frameCount = p.frames;
  framePeriod = p.period;
  currentFrame = crtRand() % frameCount;
  updateCounter = crtRand() % 3;
  angleSpeed = crtRand() % 10;
  angle = crtRand() % 1024;
}

uint8_t CFallingObject::Update() {
  Move();
  ++updateCounter;
  angle = (angle + angleSpeed) % 1024;
  // The counter must exceed the period: after a reset, a period of 50 changes the frame on the
  // 51st update.
  if (updateCounter > framePeriod) {
    currentFrame = (currentFrame + 1) % frameCount;
    updateCounter = 0;
  }
  return 0;
}

uint8_t CFallingObject::Draw() {
  if (!visible || !m_world->destination || !m_picture) return 0;
  int32_t b = size / 12;
  if (b <= 0) b = 2;
  // Scales the frame to b wide, 1024 being full size: size 480 gives b 40, and an 80 wide frame
  // gets 512. The division is done in integers before the cast.
  const float scale = static_cast<float>(static_cast<int64_t>(b) * 1024 / frameWidth);
  CDirectDrawSurface& dst = *m_world->destination;
  const int32_t fx = currentFrame * frameWidth;
  if (const AlphaPlane* spared = Spared()) {
    RotateZoomMasked(dst, sx, sy, *m_picture, fx, 0, frameWidth, frameHeight, angle, scale, *spared, kMaskSet);
  } else {
    RotateZoom(dst, sx, sy, *m_picture, fx, 0, frameWidth, frameHeight, angle, scale);
  }
  return 0;
}

CLeafEffect::CLeafEffect(WeatherContext context) : CSnowEffect("CLeafEffect", std::move(context)) {}

CWeatherParticle* CLeafEffect::NewParticle() {
  const int32_t t = 3 * m_kind + crtRand() % 3;
  // The leaf keeps a pointer into m_leaves, which must therefore outlive it.
  return new CFallingObject(World(), t, &m_leaves[t]);
}

void CLeafEffect::Start(int32_t n, CDirectDrawSurface* bg, int32_t kind, const AlphaPlane* mask, float threshold) {
  if (!BeginStart(n, bg, mask, threshold)) return;
  // Kinds outside 0..2 would name no picture: they fall as sakura.
  m_kind = kind >= 0 && kind <= 2 ? kind : 0;
  for (int i = 0; i < 9; ++i) m_leaves[i].LoadSurface(kLeafPictures[i].name, Context().pictArchive);
  CWeatherEffect::SetWind(0, 0, 0);
  FinishStart();
}

void CLeafEffect::Stop() {
  if (!running) return;
  // Bypasses CSnowEffect::Stop, so setTransitionFlag is not called here. The pictures go last
  // because leaves point to them.
  CWeatherEffect::Stop();
  for (CDirectDrawSurface& s : m_leaves) s.ReleaseSurface();
}
