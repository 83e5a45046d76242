// The cross-fade transition.
#include "effects/transition_cross.h"

#include <algorithm>

// Blends two pictures into the destination, the new one's weight growing with the step number up
// to 255. DrawStep records the step and the destination's dirty generation; NextChange uses both
// to tell when the next blend is due, and DrawNow draws it between frames. Start resets that
// record.
void CTransitionCross::Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from,
                             CDirectDrawSurface* to, int32_t signal) {
  m_destination = destination;
  m_from = from;
  m_to = to;
  signalOnEnd = signal;
  m_drawnStep = -1;
  SetTiming(durationMs, ShiftInterval(durationMs), StepFor(durationMs, 256));
  BeginRun();
}

bool CTransitionCross::DrawStep(int32_t n) {
  if (!m_destination || !m_from || !m_to) return true;
  m_drawnStep = n;
  if (n == 0) {
    m_destination->Blt(0, 0, Width(), Height(), m_from, 0, 0, 0);
    m_drawnGeneration = m_destination->DirtyGeneration();
    return false;
  }
  // For 1000 ms the interval is 3 and the step 1, so alpha reaches 255 at n = 255, after 765 ms.
  const int64_t alpha = std::min<int64_t>(255, static_cast<int64_t>(n) * StepSize());
  m_destination->CrossFade(0, 0, Width(), Height(), m_from, m_to, 0, 0, static_cast<int>(alpha));
  m_drawnGeneration = m_destination->DirtyGeneration();
  return alpha >= 255;
}

bool CTransitionCross::NextChange(uint32_t& at) {
  // Not while an end was asked for, past the last blend, or once something drew over the fade.
  if (!Running() || skipRequested || !m_destination || m_drawnStep < 0) return false;
  if (static_cast<int64_t>(m_drawnStep) * StepSize() >= 255) return false;
  if (m_destination->DirtyGeneration() != m_drawnGeneration) return false;
  at = StepTime(m_drawnStep + 1);
  return true;
}

// The result is dropped, so reaching 255 here does not end the run.
void CTransitionCross::DrawNow() { DrawStep(ElapsedSteps()); }

// An early end can come at a partial blend, so the new picture is copied whole.
void CTransitionCross::DrawFinish() {
  if (m_destination && m_to) m_destination->Blt(0, 0, Width(), Height(), m_to, 0, 0, 0);
}

bool CTransitionCross::IsSkipMessage(uint32_t message, WParam wParam) const {
  if (rightButtonSkips == 1 && message == WM_RBUTTONUP) return true;
  return CTransition::IsSkipMessage(message, wParam);
}
