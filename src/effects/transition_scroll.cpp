// The pan over a canvas.
#include "effects/transition_scroll.h"

#include <cmath>
#include <cstdlib>

// Pans a screen-sized window along a straight line over a canvas. Start turns the two points into
// a distance, an angle and a sign per axis; DrawStep turns the step number into units travelled,
// PositionAt into a point, and Show draws and records it.
int32_t CTransitionScroll::DistanceOf(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // Widened before subtracting, since the difference of two int32_t values may not fit in one.
  const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
  const double d = std::sqrt(dx * dx + dy * dy);
  return d >= 2.0e9 ? 2000000000 : static_cast<int32_t>(d);
}

void CTransitionScroll::Start(uint32_t durationMs, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                              CDirectDrawSurface* destination, CDirectDrawSurface* canvas, int32_t signal) {
  const int32_t distance = DistanceOf(x0, y0, x1, y1);
  if (distance == 0) return;
  m_distance = distance;
  m_from = Point{x0, y0};
  m_to = Point{x1, y1};
  m_position = m_from;
  m_xDirection = x1 < x0 ? -1 : 1;
  m_yDirection = y1 < y0 ? -1 : 1;
  // With dx as the first argument the angle is measured from the vertical, so sine belongs to x
  // and cosine to y. From (0, 0) to (300, 400), 250 of the 500 units land at about (150, 200).
  m_angle = std::atan2(std::fabs(static_cast<double>(x1) - x0), std::fabs(static_cast<double>(y1) - y0));
  m_destination = destination;
  m_canvas = canvas;
  signalOnEnd = signal;
  SetTiming(durationMs, IntervalFor(durationMs, static_cast<uint32_t>(distance)),
            StepFor(durationMs, static_cast<uint32_t>(distance)));
  BeginRun();
}

Point CTransitionScroll::PositionAt(int64_t p) const {
  if (p > m_distance) return m_to;
  const double d = static_cast<double>(p);
  return Point{m_from.x + static_cast<int32_t>(d * std::sin(m_angle) * m_xDirection),
               m_from.y + static_cast<int32_t>(d * std::cos(m_angle) * m_yDirection)};
}

void CTransitionScroll::Show(Point at) {
  m_position = at;
  if (m_destination && m_canvas) m_destination->Blt(0, 0, Width(), Height(), m_canvas, at.x, at.y, 0);
}

bool CTransitionScroll::DrawStep(int32_t n) {
  if (!m_destination || !m_canvas) return true;
  if (n == 0) {
    Show(Point{0, 0});
    return false;
  }
  const int64_t p = static_cast<int64_t>(n) * StepSize();
  Show(PositionAt(p));
  return p >= m_distance;
}

// Truncation can leave the last step slightly short, so the end point is shown exactly.
void CTransitionScroll::DrawFinish() { Show(m_to); }
