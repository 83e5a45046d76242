// The zoom transition.
#include "effects/transition_zoom.h"

#include "effects/transition_pixels.h"
#include "graphics/rotate.h"

// Scales a picture about its centre, drawing each frame into m_work and copying that to the
// destination. Start keeps the range and the pictures, DrawStep turns n into a scale, and DrawAt
// does the drawing, also for an accepted skip. AngleAt is the hook through which a derived class
// turns the picture.
void CTransitionZoom::Start(uint32_t durationMs, float fromScale, float toScale, CDirectDrawSurface* destination,
                            CDirectDrawSurface* picture, int32_t signal) {
  if (fromScale == toScale) return;
  m_range = ScaleRange{fromScale, toScale};
  m_destination = destination;
  m_picture = picture;
  signalOnEnd = signal;
  SetScaleTiming(durationMs, m_range);
  transition_pixels::RemakeWork(m_work, Width(), Height());
  transition_pixels::CopyWhole(&m_work, destination);
  BeginRun();
}

int CTransitionZoom::AngleAt(float) const { return 0; }

void CTransitionZoom::DrawAt(float s, int angle) {
  if (!m_destination || !m_picture || !m_work.HasPixels() || !m_picture->HasPixels()) return;
  const int cx = m_picture->GetWidth() / 2, cy = m_picture->GetHeight() / 2;
  Rotate(m_work, 0, 0, cx, cy, *m_picture, angle, s);
  transition_pixels::CopyWhole(m_destination, &m_work);
}

bool CTransitionZoom::DrawStep(int32_t n) {
  if (!m_destination || !m_picture) return true;
  if (n == 0) return false;
  const float s = ScaleAt(n);
  DrawAt(s, AngleAt(s));
  // The comparison is exact: the run ends on the frame that was drawn at the end scale itself.
  return s == m_range.to;
}

void CTransitionZoom::ReleaseWork() { m_work.ReleaseSurface(); }

void CTransitionZoom::OnSkipAccepted() { DrawAt(m_range.to, 0); }
