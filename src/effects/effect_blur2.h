// CEffectBlur2: a directional feedback smear, the picture dragged right or down over itself.
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"

class CEffectBlur2 : public CTransition {
 public:
  explicit CEffectBlur2(TransitionContext context) : CTransition("CEffectBlur2", std::move(context)) {}

  // The shift grows to a tenth of the screen's height (`vertical`) or width over ten times
  // `durationMs` (interval 10 ms / dim, step dim / 10 ms, each at least 1); every frame blends
  // at `alpha` in three rotating 24-bit buffers. The last frame stays. Always starts.
  void Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* picture, int32_t vertical,
             int32_t alpha, int32_t signal);

  // The shift `n` steps into the run (at most a tenth of the dimension).
  int32_t ShiftAt(int32_t n) const;

 protected:
  bool DrawStep(int32_t n) override;
  void ReleaseWork() override;

 private:
  CDirectDrawSurface m_buffers[3];  // X, Y, Z
  CDirectDrawSurface* m_destination = nullptr;
  int32_t m_vertical = 1;
  int32_t m_alpha = 0;
  int32_t m_role = 0;
  int32_t m_dim = 600;
};
