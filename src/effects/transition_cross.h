// CTransitionCross: the cross-fade from one picture to another over the whole screen.
#pragma once
#include "effects/transition.h"
#include "graphics/draw.h"
#include "graphics/surface.h"

// Every step of the fade is a blend of the two pictures, so the fade can be shown between
// frames at any moment (CInBetween).
class CTransitionCross : public CTransition, public CInBetween {
 public:
  explicit CTransitionCross(TransitionContext context) : CTransition("CTransitionCross", std::move(context)) {}

  // Fades `destination` from `from` (alpha 0) to `to` (alpha 255) in about `durationMs`
  // (256 steps: interval ms >> 8, step 256 / ms, each at least 1). Always starts.
  void Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from, CDirectDrawSurface* to,
             int32_t signal);

  // The right button also ends the fade early when this is set (nothing in the engine sets it).
  int32_t rightButtonSkips = 0;

  bool NextChange(uint32_t& at) override;
  void DrawNow() override;
  bool AtStart() const override { return m_drawnStep == 0; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  bool IsSkipMessage(uint32_t message, WParam wParam) const override;
  CInBetween* InBetween() override { return this; }

 private:
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_from = nullptr;
  CDirectDrawSurface* m_to = nullptr;
  int32_t m_drawnStep = -1;        // the step drawn last (-1: none yet)
  uint32_t m_drawnGeneration = 0;  // the destination's dirty generation after that drawing
};
