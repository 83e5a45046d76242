// CTransitionAlphaC: the new picture revealed (or the old one shrunk away) through a mask
// picture scaled, and optionally turned, about the screen centre.
#pragma once
#include "effects/transition.h"
#include "graphics/alpha_plane.h"
#include "graphics/surface.h"

class CTransitionAlphaC : public CTransition {
 public:
  explicit CTransitionAlphaC(TransitionContext context) : CTransition("CTransitionAlphaC", std::move(context)) {}

  // The mask's scale runs from `fromScale` to `toScale` (1024ths of natural size) in steps of
  // Δ / ms per ms. Growing, the new picture shows inside the mask; shrinking, the old one stays
  // inside it. `spin` turns the mask once every 1024 ms. Refused (nothing starts) when the
  // scales are equal; an absent mask picture reads as all 0.
  void Start(uint32_t durationMs, const char* maskName, float fromScale, float toScale, CDirectDrawSurface* destination,
             CDirectDrawSurface* from, CDirectDrawSurface* to, int32_t spin, int32_t signal);

  // The scale `n` steps into the run (capped at the end scale).
  float ScaleAt(int32_t n) const;
  const AlphaPlane& WorkPlane() const { return m_work; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  void ReleaseWork() override;

 private:
  AlphaPlane m_mask;
  AlphaPlane m_work;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_to = nullptr;
  CDirectDrawSurface* m_first = nullptr;
  CDirectDrawSurface* m_second = nullptr;
  float m_fromScale = 0;
  float m_toScale = 0;
  int32_t m_spin = 0;
};
