// CTransitionCross: the cross-fade from one picture to another over the whole screen.
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"

class CTransitionCross : public CTransition {
 public:
  explicit CTransitionCross(TransitionContext context) : CTransition("CTransitionCross", std::move(context)) {}

  // Fades `destination` from `from` (alpha 0) to `to` (alpha 255) in about `durationMs`
  // (256 steps: interval ms >> 8, step 256 / ms, each at least 1). Always starts.
  void Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from, CDirectDrawSurface* to,
             int32_t signal);

  // The right button also ends the fade early when this is set (nothing in the engine sets it).
  int32_t rightButtonSkips = 0;

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  bool IsSkipMessage(uint32_t message, WParam wParam) const override;

 private:
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_from = nullptr;
  CDirectDrawSurface* m_to = nullptr;
};
