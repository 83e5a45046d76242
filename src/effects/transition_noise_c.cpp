// The cross-fade through noise.
#include "effects/transition_noise_c.h"

#include <algorithm>

#include "graphics/noise.h"

// Fades the old picture into grey noise, then the noise into the new picture, with one half of the
// duration for each. The noise surface is refilled on every drawn step, so the grain keeps moving.
// m_phase selects the pair of surfaces DrawStep fades between, and ReleaseWork gives the noise
// surface back.
void CTransitionNoiseC::Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from,
                              CDirectDrawSurface* to, int32_t signal) {
  m_destination = destination;
  m_from = from;
  m_to = to;
  signalOnEnd = signal;
  uint32_t half = durationMs / 2;
  // Durations of 0 and 1 halve to 0, which could not serve as a divisor for the step.
  if (half < 1) half = 1;
  SetTiming(durationMs, ShiftInterval(half), StepFor(half, 256));
  m_noise.ReleaseSurface();
  m_noise.CreateSurface(Width(), Height());
  m_phase = 1;
  BeginRun();
}

bool CTransitionNoiseC::DrawStep(int32_t n) {
  if (!m_destination || !m_from || !m_to) return true;
  if (n == 0) return false;
  const int alpha = static_cast<int>(std::min<int64_t>(255, static_cast<int64_t>(n) * StepSize()));
  Noise(m_noise);
  if (m_phase == 1) {
    m_destination->CrossFade(0, 0, Width(), Height(), m_from, &m_noise, 0, 0, alpha);
    if (alpha >= 255) {
      m_phase = 2;
      // Counting starts over for the second half; otherwise alpha would already be at 255 and the
      // new picture would appear at once.
      RestartClock();
    }
    return false;
  }
  m_destination->CrossFade(0, 0, Width(), Height(), &m_noise, m_to, 0, 0, alpha);
  return alpha >= 255;
}

void CTransitionNoiseC::DrawFinish() {
  // A run ended early would otherwise leave a noisy frame on the screen: show the new picture.
  if (m_destination && m_to) m_destination->Blt(0, 0, Width(), Height(), m_to, 0, 0, 0);
}

void CTransitionNoiseC::ReleaseWork() { m_noise.ReleaseSurface(); }
