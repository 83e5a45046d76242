// The fade to white.
#include "effects/transition_cross2.h"

#include <algorithm>

#include "graphics/colour_effects.h"

// Brightens one picture by an amount that grows with the step number until it reaches 255. Each
// frame starts again from the unchanged source, so late or dropped frames do not alter the result.
void CTransitionCross2::Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* picture,
                              int32_t signal) {
  m_destination = destination;
  m_picture = picture;
  signalOnEnd = signal;
  SetTiming(durationMs, ShiftInterval(durationMs), StepFor(durationMs, 256));
  BeginRun();
}

void CTransitionCross2::DrawBrightened(int32_t b) {
  if (!m_destination || !m_picture) return;
  AddValue(*m_destination, *m_picture, b);
  m_destination->AddDirtyRect(0, 0, Width(), Height());
}

bool CTransitionCross2::DrawStep(int32_t n) {
  if (!m_destination || !m_picture) return true;
  if (n == 0) return false;
  const int64_t b = std::min<int64_t>(255, static_cast<int64_t>(n) * StepSize());
  DrawBrightened(static_cast<int32_t>(b));
  return b >= 255;
}

// There is no DrawFinish here, so without this a skipped run would end on a partly brightened
// frame.
void CTransitionCross2::OnSkipAccepted() { DrawBrightened(255); }
