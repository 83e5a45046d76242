// CTransitionZoomR: the zoom that also turns the picture, one turn per 1024 scale units.
#pragma once
#include "effects/transition_zoom.h"

class CTransitionZoomR : public CTransitionZoom {
 public:
  explicit CTransitionZoomR(TransitionContext context) : CTransitionZoom("CTransitionZoomR", std::move(context)) {}

 protected:
  // trunc(s) modulo 1024 while the end scale is not reached; 0 at the end scale.
  int AngleAt(float s) const override;
  // The picture once more at the end scale, unturned (also after an early end).
  void DrawFinish() override;
  // The common early end: the last frame comes from DrawFinish.
  void OnSkipAccepted() override {}
};
