// The shake effect.
#include "effects/effect_shake.h"

#include "app/crt_random.h"
#include "effects/transition_pixels.h"
#include "platform/clock.h"

// Shakes the picture by drawing it off its place, to alternating sides and by shrinking amounts,
// until it rests in place. DrawStep redraws at the current m_index on every call but moves the
// index on only when 45 ms have passed by its own clock, so it ignores the step number it is
// given. Index 16 ends a repetition, after which the index restarts at 0 or the run ends.
void CEffectShake::Start(int32_t direction, int32_t repetitions, CDirectDrawSurface* destination,
                         CDirectDrawSurface* picture, int32_t signal) {
  m_direction = direction;
  m_repetitions = repetitions <= 0 ? 1 : repetitions;
  m_index = 0;
  m_lastStep = 0;  // the first frame always steps
  m_done = false;
  m_destination = destination;
  m_picture = picture;
  signalOnEnd = signal;
  SetTiming(kStepPeriodMs, 1, 1);
  BeginRun();
}

int CEffectShake::AmplitudeOf(int index) {
  static constexpr int kAmplitudes[] = {20, 15, 10, 5, 4, 3, 2, 1, 0};
  // Two indices share an amplitude, one for each side: index 5 reads entry 2, which is 10. Out of
  // range indices count as at rest.
  return index < 0 || index >= 16 ? 0 : kAmplitudes[index / 2];
}

void CEffectShake::DrawShifted(int index) {
  CDirectDrawSurface& d = *m_destination;
  const int w = Width(), h = Height();
  const int a = AmplitudeOf(index);
  const bool even = index % 2 == 0;
  // Strips of no or negative size are clipped away.
  auto black = [&](int x, int y, int sw, int sh) {
    if (sw > 0 && sh > 0) d.FillRect(x, y, sw, sh, 0, 0, 0);
  };
  int dx = 0, dy = 0;
  switch (m_direction) {
    case kX:
      // Index 0 shifts by +20 and index 1 by -20, so the picture swings across its place.
      dx = even ? a : -a;
      break;
    case kY:
      dy = even ? a : -a;
      break;
    default: {
      // Drawn anew for every frame, so the horizontal side can change even while the index stands
      // still.
      const int r = crtRand() % 2 == 0 ? 1 : -1;
      dx = even ? a * r : -a * r;
      dy = even ? a : -a;
      break;
    }
  }
  d.Blt(dx, dy, w, h, m_picture, 0, 0, 0);
  // With kX at index 1 and a width of 800, dx is -20 and the strip covers columns 780 to 799.
  if (m_direction != kY) {
    if (even)
      black(0, 0, dx, h);
    else
      black(w + dx, 0, -dx, h);
  }
  if (m_direction != kX) {
    if (even)
      black(0, 0, w, dy);
    else
      black(0, h + dy, w, -dy);
  }
}

bool CEffectShake::DrawStep(int32_t) {
  if (!m_destination || !m_picture) return true;
  DrawShifted(m_index);
  const uint32_t now = timeGetTime();
  // The unsigned difference stays right when the clock wraps.
  if (now - m_lastStep < kStepPeriodMs) return false;
  m_lastStep = now;
  if (m_index < 16) {
    ++m_index;
    return false;
  }
  // The old value is compared and then lowered: 2 restarts the shake with 1 left, and 1 ends it.
  if (m_repetitions-- == 1) {
    m_done = true;
    return true;
  }
  m_index = 0;
  return false;
}

void CEffectShake::DrawFinish() {
  // The last step showed the picture in place; an early end puts it there too.
  if (!m_done && m_destination && m_picture) DrawShifted(16);
}
