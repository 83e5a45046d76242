// CTransitionCross2: a picture brightened step by step until the screen is white.
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"

class CTransitionCross2 : public CTransition {
 public:
  explicit CTransitionCross2(TransitionContext context) : CTransition("CTransitionCross2", std::move(context)) {}

  // The destination becomes `picture` plus b on every channel, b going 0..255 over about
  // `durationMs` (interval ms >> 8, step 256 / ms). The screen stays white at the end.
  void Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* picture, int32_t signal);

 protected:
  bool DrawStep(int32_t n) override;
  // An accepted early end shows the white frame at once.
  void OnSkipAccepted() override;

 private:
  void DrawBrightened(int32_t b);
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_picture = nullptr;
};
