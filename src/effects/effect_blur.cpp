// The feedback zoom blur.
#include "effects/effect_blur.h"

#include <algorithm>
#include <cmath>

#include "effects/transition_pixels.h"
#include "graphics/geometric_access.h"
#include "graphics/rotate.h"

// Builds a trail by blending a scaled, optionally turned copy of the picture into the previous
// frame on each step. Start returns before changing anything when the scales are equal; otherwise
// it fills m_original, which stays unchanged as the source, and m_a, which serves as the first
// "previous frame". DrawStep then renders into m_c, blends, shows the result and swaps the roles
// of m_a and m_b.
void CEffectBlur::Start(uint32_t durationMs, float fromScale, float toScale, CDirectDrawSurface* destination,
                        CDirectDrawSurface* picture, int32_t alpha, int32_t spin, int32_t signal) {
  if (fromScale == toScale) return;
  m_range = ScaleRange{fromScale, toScale};
  m_destination = destination;
  m_alpha = ClampByte(alpha);
  m_spin = spin;
  m_toggle = 0;
  signalOnEnd = signal;
  SetScaleTiming(durationMs, m_range);
  bool made = true;
  // The call stands before "&& made", so each buffer is attempted even after one has failed.
  for (CDirectDrawSurface* s : {&m_a, &m_b, &m_c, &m_original})
    made = transition_pixels::MakeDibBuffer(*s, Width(), Height()) && made;
  if (made && picture) {
    transition_pixels::FillDib(m_original, picture);
    transition_pixels::FillDib(m_a, picture);
  }
  BeginRun();
}

bool CEffectBlur::DrawStep(int32_t n) {
  if (!m_destination) return true;
  if (n == 0) return false;
  const float s = ScaleAt(n);
  // The end scale itself is not drawn, and the frame shown last stays.
  if (s == m_range.to) return true;
  if (!m_original.HasPixels()) return false;
  // The mask wraps the angle into 0..1023: a scale of 1500.7 gives 1500 & 1023 = 476.
  const int angle = m_spin ? static_cast<int>(static_cast<int64_t>(std::trunc(static_cast<double>(s))) & 1023) : 0;
  // C keeps what earlier frames left where the scaled picture does not reach.
  Rotate(m_c, 0, 0, Width() / 2, Height() / 2, m_original, angle, s);
  // With toggle 0, m_a is read and m_b written, then the reverse, so a blend does not overwrite
  // the frame it reads.
  CDirectDrawSurface& next = m_toggle == 0 ? m_b : m_a;
  CDirectDrawSurface& last = m_toggle == 0 ? m_a : m_b;
  transition_pixels::Blend(next, 0, 0, Width(), Height(), last, m_c, 0, 0, m_alpha);
  transition_pixels::ShowDib(m_destination, next);
  m_toggle ^= 1;
  return false;
}

void CEffectBlur::ReleaseWork() {
  for (CDirectDrawSurface* s : {&m_a, &m_b, &m_c, &m_original}) s->ReleaseSurface();
}
