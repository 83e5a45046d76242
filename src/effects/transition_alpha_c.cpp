// The scaled-mask transition.
#include "effects/transition_alpha_c.h"

#include "effects/transition_pixels.h"
#include "graphics/rotate.h"

// Blends two pictures through a mask that is scaled about the screen centre. Start orders the
// pictures by the direction of the scale, and each DrawStep redraws the mask into a screen-sized
// work plane for MaskBlend. DrawFinish copies the new picture whole, whichever role it had in the
// blend.
void CTransitionAlphaC::Start(uint32_t durationMs, const char* maskName, float fromScale, float toScale,
                              CDirectDrawSurface* destination, CDirectDrawSurface* from, CDirectDrawSurface* to,
                              int32_t spin, int32_t signal) {
  transition_pixels::LoadMask(m_mask, maskName, Context().pictures);
  if (fromScale == toScale) return;
  m_destination = destination;
  m_to = to;
  const bool growing = fromScale < toScale;
  m_first = growing ? from : to;
  m_second = growing ? to : from;
  m_fromScale = fromScale;
  m_toScale = toScale;
  m_spin = spin;
  signalOnEnd = signal;
  SetScaleTiming(durationMs, ScaleRange{fromScale, toScale});
  m_work.Free();
  m_work.Allocate(Width(), Height());
  BeginRun();
}

float CTransitionAlphaC::ScaleAt(int32_t n) const {
  return ScaleRange{m_fromScale, m_toScale}.At(static_cast<double>(n) * StepSize());
}

bool CTransitionAlphaC::DrawStep(int32_t n) {
  if (!m_destination || !m_first || !m_second) return true;
  if (n == 0) return false;
  const float s = ScaleAt(n);
  // Exact comparison works because ScaleAt clamps to the end scale itself.
  if (s == m_toScale) return true;
  if (!m_work.IsAllocated()) return false;
  // Clears the previous frame's mask, which a shrinking one would not cover.
  m_work.FillAll(0);
  if (m_mask.IsAllocated()) {
    // A 200 x 200 mask on an 800 x 600 screen has centre (100, 100) and is placed at (300, 200).
    const int cx = m_mask.Width() / 2, cy = m_mask.Height() / 2;
    const int angle = m_spin ? static_cast<int>(ElapsedMs() % 1024) : 0;
    RotatePlane(m_work, Width() / 2 - cx, Height() / 2 - cy, cx, cy, m_mask, angle, s);
  }
  m_destination->MaskBlend(m_first, m_second, m_work);
  return false;
}

void CTransitionAlphaC::DrawFinish() { transition_pixels::CopyWhole(m_destination, m_to); }

void CTransitionAlphaC::ReleaseWork() {
  m_mask.Free();
  m_work.Free();
}
