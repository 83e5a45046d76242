// CTransitionScroll: a screen-sized window panned in a straight line over a canvas larger than
// the screen (a scene's scroll, and the gallery's large pictures).
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"
#include "platform/geometry.h"

class CTransitionScroll : public CTransition {
 public:
  explicit CTransitionScroll(TransitionContext context) : CTransition("CTransitionScroll", std::move(context)) {}

  // Pans from (x0, y0) to (x1, y1) of `canvas`, one unit of the straight distance per
  // ms / distance ms (step distance / ms, each at least 1); the destination shows the
  // screen-sized region at the current point. Refused when the points are equal.
  void Start(uint32_t durationMs, int32_t x0, int32_t y0, int32_t x1, int32_t y1, CDirectDrawSurface* destination,
             CDirectDrawSurface* canvas, int32_t signal);

  // trunc of the straight distance between the points.
  static int32_t DistanceOf(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  // The region's top-left after `p` units of the last started pan: (x1, y1) once p passes the
  // distance.
  Point PositionAt(int64_t p) const;
  // Where the last frame drawn showed the canvas.
  Point Position() const { return m_position; }
  int32_t Distance() const { return m_distance; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;

 private:
  void Show(Point at);

  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_canvas = nullptr;
  Point m_from;
  Point m_to;
  Point m_position;
  int32_t m_distance = 0;
  int32_t m_xDirection = 1;
  int32_t m_yDirection = 1;
  double m_angle = 0;
};
