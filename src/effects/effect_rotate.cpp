// The one-turn effect.
#include "effects/effect_rotate.h"

#include <algorithm>

#include "effects/transition_pixels.h"
#include "graphics/rotate.h"

// Turns the picture once about its centre, in 1024 angle units per turn. Start copies the
// destination into m_work, DrawStep rotates the picture over that copy and puts the result on the
// destination, and DrawFinish replaces it with the upright picture.
void CEffectRotate::Start(uint32_t durationMs, int32_t counter, CDirectDrawSurface* destination,
                          CDirectDrawSurface* picture, int32_t signal) {
  m_counter = counter;
  m_destination = destination;
  m_picture = picture;
  signalOnEnd = signal;
  // 2048 ms gives an interval of 2, while 500 ms gives 0, which the next line raises to 1.
  const uint32_t interval = durationMs >> 10;
  SetTiming(durationMs, interval < 1 ? 1 : static_cast<int32_t>(interval), StepFor(durationMs, 1024));
  transition_pixels::RemakeWork(m_work, Width(), Height());
  transition_pixels::CopyWhole(&m_work, destination);
  BeginRun();
}

int CEffectRotate::AngleAt(int32_t n) const {
  // Capped at 1023 because 1024 would be angle 0 again.
  const int a = static_cast<int>(std::min<int64_t>(1023, static_cast<int64_t>(n) * StepSize()));
  // Mirrors the angle: 256 becomes 768 and 1023 becomes 1. The mask turns the 1024 that comes from
  // 0 back into 0.
  return m_counter ? (1024 - a) & 1023 : a;
}

bool CEffectRotate::DrawStep(int32_t n) {
  if (!m_destination || !m_picture) return true;
  if (n == 0) return false;
  if (m_work.HasPixels() && m_picture->HasPixels()) {
    Rotate(m_work, 0, 0, m_picture->GetWidth() / 2, m_picture->GetHeight() / 2, *m_picture, AngleAt(n), 1024.0f);
    transition_pixels::CopyWhole(m_destination, &m_work);
  }
  // Tested even when nothing could be drawn, so missing pixels do not keep the run going.
  return static_cast<int64_t>(n) * StepSize() >= 1023;
}

void CEffectRotate::DrawFinish() { transition_pixels::CopyWhole(m_destination, m_picture); }

void CEffectRotate::ReleaseWork() { m_work.ReleaseSurface(); }
