// CTransitionZoom: the new picture scaled about its centre from one size to another.
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"

class CTransitionZoom : public CTransition {
 public:
  explicit CTransitionZoom(TransitionContext context) : CTransitionZoom("CTransitionZoom", std::move(context)) {}

  // The picture's scale runs from `fromScale` to `toScale` (1024ths) by Δ / ms units per ms,
  // drawn over a copy of what the destination showed at the start (the border keeps earlier
  // frames). Refused when the scales are equal.
  void Start(uint32_t durationMs, float fromScale, float toScale, CDirectDrawSurface* destination,
             CDirectDrawSurface* picture, int32_t signal);

  float ScaleAt(int32_t n) const { return m_range.At(static_cast<double>(n) * StepSize()); }

 protected:
  CTransitionZoom(const char* className, TransitionContext context) : CTransition(className, std::move(context)) {}

  bool DrawStep(int32_t n) override;
  void ReleaseWork() override;
  // An accepted early end shows the picture at the end scale at once.
  void OnSkipAccepted() override;

  // The angle of a frame at scale s (0 here; the turning zoom overrides it).
  virtual int AngleAt(float s) const;
  // The picture at scale s and angle a into the work surface, then onto the destination.
  void DrawAt(float s, int angle);

  ScaleRange m_range;
  CDirectDrawSurface m_work;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_picture = nullptr;
};
