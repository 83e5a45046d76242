// The turning zoom transition.
#include "effects/transition_zoom_r.h"

#include <cmath>

// Derives the picture's angle from its scale, so 1300.7 gives 276, and finishes with it upright.
int CTransitionZoomR::AngleAt(float s) const {
  if (s == m_range.to) return 0;
  const double t = std::trunc(static_cast<double>(s));
  return static_cast<int>(static_cast<int64_t>(t) & 1023);
}

void CTransitionZoomR::DrawFinish() { DrawAt(m_range.to, 0); }
