// The cross-fade transition.
#include "effects/transition_cross.h"

#include <algorithm>

// Cross-fades two pictures with an alpha computed from the step number. Step 0 copies the old
// picture, later steps blend, and DrawFinish copies the new one, also after a skip.
void CTransitionCross::Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from,
                             CDirectDrawSurface* to, int32_t signal) {
  m_destination = destination;
  m_from = from;
  m_to = to;
  signalOnEnd = signal;
  // Both values are truncated, so the fade can end early: 1000 ms gives interval 3 and step 1,
  // reaching 255 after 765 ms.
  SetTiming(durationMs, ShiftInterval(durationMs), StepFor(durationMs, 256));
  BeginRun();
}

bool CTransitionCross::DrawStep(int32_t n) {
  if (!m_destination || !m_from || !m_to) return true;
  if (n == 0) {
    m_destination->Blt(0, 0, Width(), Height(), m_from, 0, 0, 0);
    return false;
  }
  // The product is taken in 64 bits because the step count can be close to the int32_t limit.
  const int64_t alpha = std::min<int64_t>(255, static_cast<int64_t>(n) * StepSize());
  m_destination->CrossFade(0, 0, Width(), Height(), m_from, m_to, 0, 0, static_cast<int>(alpha));
  return alpha >= 255;
}

void CTransitionCross::DrawFinish() {
  if (m_destination && m_to) m_destination->Blt(0, 0, Width(), Height(), m_to, 0, 0, 0);
}

bool CTransitionCross::IsSkipMessage(uint32_t message, WParam wParam) const {
  if (rightButtonSkips == 1 && message == WM_RBUTTONUP) return true;
  return CTransition::IsSkipMessage(message, wParam);
}
