// The directional feedback smear.
#include "effects/effect_blur2.h"

#include <algorithm>

#include "effects/transition_pixels.h"
#include "graphics/geometric_access.h"

// Smears the picture along one axis by blending shifted copies of it through three buffers that
// all start with the picture. The shift grows with the step number up to a tenth of the chosen
// dimension, where the run ends. Each step makes two blends and shows buffer r, and advancing
// m_role turns that r into the p of the next step, which carries the smear forward.
void CEffectBlur2::Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* picture,
                         int32_t vertical, int32_t alpha, int32_t signal) {
  m_destination = destination;
  m_vertical = vertical;
  m_alpha = ClampByte(alpha);
  m_role = 0;
  signalOnEnd = signal;
  m_dim = vertical ? Height() : Width();
  const uint32_t d10 = durationMs * 10;
  SetTiming(durationMs, IntervalFor(d10, static_cast<uint32_t>(m_dim)), StepFor(d10, static_cast<uint32_t>(m_dim)));
  for (CDirectDrawSurface& b : m_buffers) {
    if (transition_pixels::MakeDibBuffer(b, Width(), Height())) transition_pixels::FillDib(b, picture);
  }
  BeginRun();
}

int32_t CEffectBlur2::ShiftAt(int32_t n) const {
  // The product is taken in 64 bits before the cap. For a width of 800 the shift stops at 80.
  return static_cast<int32_t>(std::min<int64_t>(m_dim / 10, static_cast<int64_t>(n) * StepSize()));
}

bool CEffectBlur2::DrawStep(int32_t n) {
  if (!m_destination) return true;
  if (n == 0) return false;
  const int32_t d = ShiftAt(n);
  // Roles (P, Q, R): (X, Y, Z), then (Z, X, Y), then (Y, Z, X).
  static constexpr int kRoles[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
  CDirectDrawSurface& p = m_buffers[kRoles[m_role][0]];
  CDirectDrawSurface& q = m_buffers[kRoles[m_role][1]];
  CDirectDrawSurface& r = m_buffers[kRoles[m_role][2]];
  // Without all three buffers nothing is drawn, but the steps still count and the run ends on
  // time.
  if (p.HasPixels() && q.HasPixels() && r.HasPixels()) {
    const int sx = m_vertical ? 0 : d, sy = m_vertical ? d : 0;
    // The area shrinks by the shift so the offset rectangle stays inside the buffer: width 800 and
    // shift 30 leave 770 columns, from 30 to 799.
    const int w = Width() - sx, h = Height() - sy;
    transition_pixels::Blend(q, 0, 0, w, h, p, r, sx, sy, m_alpha);
    // Reads the q just written above, so the two blends cannot change places.
    transition_pixels::Blend(r, sx, sy, w, h, q, p, 0, 0, m_alpha);
    transition_pixels::ShowDib(m_destination, r);
  }
  m_role = (m_role + 1) % 3;
  return d >= m_dim / 10;
}

void CEffectBlur2::ReleaseWork() {
  for (CDirectDrawSurface& b : m_buffers) b.ReleaseSurface();
}
