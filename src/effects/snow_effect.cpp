// Snow: the flakes' drift, wrap and scaled picture.
#include "effects/snow_effect.h"

#include <algorithm>

#include "app/crt_random.h"
#include "graphics/colour_effects.h"

// Flakes that drift, wrap round the sides of the world and are drawn at a size set by their
// distance. Move does the motion and projection for both snow and the falling leaves, leaving
// visible, the screen point and size for Draw. Start loads the one picture that all flakes of the
// effect point to, and Stop releases it.
CSnowFlake::CSnowFlake(const WeatherWorld& world, CDirectDrawSurface* picture, const char* name, float gravity)
    : CWeatherParticle(name, world), m_picture(picture), m_gravity(gravity) {
  BindProc<&CSnowFlake::Update>(0);
  BindProc<&CSnowFlake::Draw>(1);
  offset = {0.0f, 0.0f, 0.01f};
  Reset();
}

void CSnowFlake::Reset() {
  visible = 0;
  ResetPosition();
  velocity = {};
}

void CSnowFlake::Move() {
  const Vector3& wind = m_world->wind;
  velocity.y -= m_gravity;
  // The vertical wind only switches the jitter on; its value is never added to the velocity.
  if (wind.y != 0) {
    velocity.x += RandomUnit() * 0.002f;
    velocity.y += RandomUnit() * 0.002f;
    velocity.z += RandomUnit() * 0.002f;
  }
  velocity.x += wind.x;
  velocity.z += wind.z;
  velocity.x *= 0.97f;
  // The damping limits the fall: in calm air the speed settles near gravity * 0.97 / 0.03, about
  // 0.039 per update for the default gravity.
  velocity.y *= 0.97f;
  velocity.z *= 0.97f;
  position.x += velocity.x;
  position.y += velocity.y;
  position.z += velocity.z;
  // Done before the projection, so a flake that lands is already projected at its new place.
  if (position.y < m_world->Floor()) Reset();
  const float hx = m_world->size.x / 2, hz = m_world->size.z / 2;
  // The world is centred on 0: with a width of 40, a flake at -20.1 reappears at 20, which the
  // later tests leave alone as they need more than 20.
  if (position.x < -hx) position.x = hx;
  if (position.z < -hz) position.z = hz;
  if (position.x > hx) position.x = -hx;
  if (position.z > hz) position.z = -hz;
  const Projection p = Project(ViewPoint(offset));
  visible = p.visible;
  if (visible) {
    sx = p.x, sy = p.y;
    size = TruncScreen(p.factor);
  }
}

uint8_t CSnowFlake::Update() {
  Move();
  return 0;
}

uint8_t CSnowFlake::Draw() {
  if (!visible || !m_world->destination || !m_picture) return 0;
  const int32_t b = std::max(size / 12, 2);
  if (const AlphaPlane* spared = Spared()) {
    AddStretchMasked(*m_world->destination, sx, sy, b, b, *m_picture, *spared, kMaskSet);
  } else {
    AddStretch(*m_world->destination, sx, sy, b, b, *m_picture);
  }
  return 0;
}

CSnowEffect::CSnowEffect(WeatherContext context) : CSnowEffect("CSnowEffect", std::move(context)) {}

CSnowEffect::CSnowEffect(const char* className, WeatherContext context)
    : CWeatherEffect(className, std::move(context), 32) {}

void CSnowEffect::Start(int32_t n, CDirectDrawSurface* bg, const char* name, const AlphaPlane* mask, float threshold) {
  if (!BeginStart(n, bg, mask, threshold)) return;
  m_flake.LoadSurface(name ? name : kDefaultPicture, Context().pictArchive);
  CWeatherEffect::SetWind(0, 0, 0);
  FinishStart();
}

void CSnowEffect::Stop() {
  if (!running) return;
  CWeatherEffect::Stop();
  m_flake.ReleaseSurface();
  if (Context().setTransitionFlag) Context().setTransitionFlag(0);
}
