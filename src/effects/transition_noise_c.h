// CTransitionNoiseC: a cross-fade through fresh grey noise, in two phases.
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"

class CTransitionNoiseC : public CTransition {
 public:
  explicit CTransitionNoiseC(TransitionContext context) : CTransition("CTransitionNoiseC", std::move(context)) {}

  // Fades from `from` into noise, then from noise into `to`, each phase over half of
  // `durationMs` (at least 1; interval half >> 8, step 256 / half).
  void Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from, CDirectDrawSurface* to,
             int32_t signal);

  int32_t Phase() const { return m_phase; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  void ReleaseWork() override;

 private:
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_from = nullptr;
  CDirectDrawSurface* m_to = nullptr;
  CDirectDrawSurface m_noise;
  int32_t m_phase = 0;
};
