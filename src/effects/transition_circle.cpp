// The angular and radial mask transition.
#include "effects/transition_circle.h"

#include <algorithm>
#include <cstring>

#include "effects/transition_pixels.h"
#include "effects/transition_tables.h"

void CTransitionCircle::Start(uint32_t durationMs, int32_t angular, CDirectDrawSurface* destination,
                              CDirectDrawSurface* from, CDirectDrawSurface* to, int32_t signal) {
  if (!m_mask.IsAllocated() && m_mask.Allocate(Width(), Height()) != 0) return;
  m_angular = angular;
  m_destination = destination;
  m_from = from;
  m_to = to;
  m_front = 0;
  signalOnEnd = signal;
  SetTiming(durationMs, 1, 1);
  BeginRun();
}

int32_t CTransitionCircle::FrontAt(int32_t angular, uint32_t t) {
  const int32_t v = static_cast<int32_t>(t);
  return angular ? std::min(1023, v - 512) : std::min(1023, v);
}

void CTransitionCircle::FillMask(AlphaPlane& mask, const TransitionTables& tables, int32_t angular, int32_t b) {
  const int w = std::min(mask.Width(), tables.width()), h = std::min(mask.Height(), tables.height());
  const int16_t* table = angular ? tables.angle() : tables.ring();
  const uint8_t* ramp = tables.ramp();
  const int kColumns = TransitionTables::kRampColumns;
  for (int y = 0; y < h; y += 4) {
    const int16_t* row = table + static_cast<size_t>(y) * tables.width();
    uint8_t* line = mask.RowTable(y);
    for (int x = 0; x < w; x += 4) {
      int e = b + row[x];
      e = angular ? std::clamp(e, 0, 1023) : std::min(e, 1023);
      if (e < 0) e = 0;
      std::memset(line + x, ramp[static_cast<size_t>(e) * kColumns], std::min(4, w - x));
    }
    // The block's other three rows repeat its first.
    for (int r = 1; r < 4 && y + r < h; ++r) std::memcpy(mask.RowTable(y + r), line, w);
  }
}

bool CTransitionCircle::DrawStep(int32_t) {
  if (!m_destination || !m_from || !m_to) return true;
  const uint64_t t = (static_cast<uint64_t>(ElapsedMs()) * 1024 / DurationMs()) % (uint64_t{1} << 22);
  m_front = FrontAt(m_angular, static_cast<uint32_t>(t));
  FillMask(m_mask, transitionTables(), m_angular, m_front);
  m_destination->MaskBlend(m_from, m_to, m_mask);
  return m_front >= 1023;
}

void CTransitionCircle::DrawFinish() {
  // The last front's mask is 255 everywhere, which the 24- and 32-bit mask blends take as
  // 255/256 of the new picture: the end (and an early end) shows the new picture itself.
  transition_pixels::CopyWhole(m_destination, m_to);
}
