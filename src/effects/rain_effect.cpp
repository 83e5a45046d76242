// Rain: the drops' reset, fall and lightened line.
#include "effects/rain_effect.h"

#include "app/crt_random.h"
#include "graphics/draw_line.h"

// Each drop is a line from its position to a tail point below it. Update projects both ends, then
// lowers the drop for the next update, and Draw lightens the line between the stored screen
// points.
CRainDrop::CRainDrop(const WeatherWorld& world) : CWeatherParticle("rain", world) {
  BindProc<&CRainDrop::Update>(0);
  BindProc<&CRainDrop::Draw>(1);
  offset = {0.0f, 0.0f, 0.1f};
  Reset();
}

void CRainDrop::Reset() {
  visible = 0;
  ResetPosition();
  tail = {0.0f, -(static_cast<float>(crtRand()) * 0.00003051851f + 1.4f), 0.1f};
}

uint8_t CRainDrop::Update() {
  const float floor = m_world->Floor();
  // Cuts the tail off at the floor: with the floor at 0 and the drop at 1, a tail of -2 becomes
  // -1.
  if (position.y + tail.y < floor) tail.y = floor - position.y;
  const Projection head = Project(ViewPoint(offset));
  const Projection end = Project(ViewPoint(tail));
  visible = head.visible && end.visible;
  if (visible) {
    sx = head.x, sy = head.y;
    x2 = end.x, y2 = end.y;
  }
  position.y -= 1.6f;
  // Reset also clears visible, so a landing drop is not drawn with the points just projected.
  if (position.y < floor) Reset();
  return 0;
}

uint8_t CRainDrop::Draw() {
  if (!visible || !m_world->destination) return 0;
  CDirectDrawSurface& dst = *m_world->destination;
  if (const AlphaPlane* spared = Spared()) {
    DrawLineAlsoMasked(dst, sx, sy, x2, y2, kLightening, *spared);
  } else {
    DrawLine(dst, sx, sy, x2, y2, kLightening);
  }
  return 0;
}

CRainEffect::CRainEffect(WeatherContext context) : CWeatherEffect("CRainEffect", std::move(context), 64) {}

void CRainEffect::Start(int32_t n, CDirectDrawSurface* bg, const AlphaPlane* mask, float threshold) {
  if (!BeginStart(n, bg, mask, threshold)) return;
  SetWind(0, 0, 0);
  FinishStart();
}
