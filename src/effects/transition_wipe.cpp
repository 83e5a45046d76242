// The banded wipes.
#include "effects/transition_wipe.h"

#include <algorithm>

#include "effects/transition_pixels.h"

// Wipes from one picture to the other in 16-line bands, each starting one front after the band
// before it. Start fills m_work with the old picture; DrawStep applies the fronts that have come
// due to m_work, through CopyLines or FadeBand, and then copies it whole to the destination.
// m_last remembers the last front applied.
void CTransitionWipe::Start(uint32_t durationMs, int32_t vertical, int32_t hardEdge, CDirectDrawSurface* destination,
                            CDirectDrawSurface* from, CDirectDrawSurface* to, int32_t signal) {
  m_vertical = vertical;
  m_hardEdge = hardEdge;
  m_destination = destination;
  m_from = from;
  m_to = to;
  signalOnEnd = signal;
  m_dim = vertical ? Height() : Width();
  m_fronts = (m_dim + 256) / 16;
  SetTiming(durationMs, IntervalFor(durationMs, m_fronts), StepFor(durationMs, m_fronts));
  transition_pixels::RemakeWork(m_work, Width(), Height());
  transition_pixels::CopyWhole(&m_work, from);
  m_last = 0;
  BeginRun();
}

void CTransitionWipe::CopyLines(int p, int count) {
  if (m_vertical) {
    m_work.Blt(0, p, Width(), count, m_to, 0, p, 0);
  } else {
    m_work.Blt(p, 0, count, Height(), m_to, p, 0, 0);
  }
}

void CTransitionWipe::FadeBand(int p, int alpha) {
  if (m_vertical) {
    transition_pixels::Blend(m_work, 0, p, Width(), 16, *m_from, *m_to, 0, p, alpha);
  } else {
    transition_pixels::Blend(m_work, p, 0, 16, Height(), *m_from, *m_to, p, 0, alpha);
  }
}

bool CTransitionWipe::DrawStep(int32_t n) {
  if (!m_destination || !m_from || !m_to) return true;
  const int32_t k = static_cast<int32_t>(std::min<int64_t>(m_fronts, static_cast<int64_t>(n) * StepSize()));
  if (k <= m_last) return false;
  // Fronts skipped since the last frame drawn are drawn too, so no band misses a line.
  for (int32_t b = m_last + 1; b <= k; ++b) {
    for (int m = 0; m < 16; ++m) {
      const int p = 16 * (b - m);
      if (p < 0 || p >= m_dim) continue;
      if (m_hardEdge) {
        CopyLines(p, m + 1);
      } else {
        FadeBand(p, 16 * m + 15);
      }
    }
  }
  transition_pixels::CopyWhole(m_destination, &m_work);
  m_last = k;
  return k >= m_fronts;
}

void CTransitionWipe::DrawFinish() {
  // An early end shows the whole new picture, where the last front would have left it.
  if (m_last < m_fronts) transition_pixels::CopyWhole(m_destination, m_to);
}

void CTransitionWipe::ReleaseWork() { m_work.ReleaseSurface(); }
