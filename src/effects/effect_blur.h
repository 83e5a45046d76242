// CEffectBlur: a feedback zoom blur, each frame blending the picture scaled (and optionally
// turned) into the previous frame.
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"

class CEffectBlur : public CTransition {
 public:
  explicit CEffectBlur(TransitionContext context) : CTransition("CEffectBlur", std::move(context)) {}

  // The scale runs from `fromScale` to `toScale` as for the zoom; every frame the picture at
  // that scale (turned by trunc(s) mod 1024 with `spin`) is blended at `alpha` into the last
  // frame. The work is done in four 24-bit buffers; the last frame stays. Refused when the
  // scales are equal.
  void Start(uint32_t durationMs, float fromScale, float toScale, CDirectDrawSurface* destination,
             CDirectDrawSurface* picture, int32_t alpha, int32_t spin, int32_t signal);

  float ScaleAt(int32_t n) const { return m_range.At(static_cast<double>(n) * StepSize()); }

 protected:
  bool DrawStep(int32_t n) override;
  void ReleaseWork() override;

 private:
  ScaleRange m_range;
  CDirectDrawSurface m_a, m_b, m_c, m_original;  // 24-bit buffers
  CDirectDrawSurface* m_destination = nullptr;
  int32_t m_alpha = 0;
  int32_t m_spin = 0;
  int32_t m_toggle = 0;
};
