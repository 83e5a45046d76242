// CEffectRotate: one full turn of the picture about its centre ("Rotate"), or the other way
// round ("WatchR").
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"

class CEffectRotate : public CTransition {
 public:
  explicit CEffectRotate(TransitionContext context) : CTransition("CEffectRotate", std::move(context)) {}

  // 1024 angle steps (interval ms >> 10, step 1024 / ms, each at least 1), drawn over a copy of
  // what the destination showed at the start (the corners keep earlier frames). `counter` turns
  // the other way. Always starts.
  void Start(uint32_t durationMs, int32_t counter, CDirectDrawSurface* destination, CDirectDrawSurface* picture,
             int32_t signal);

  // The angle drawn `n` steps into the run.
  int AngleAt(int32_t n) const;

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  void ReleaseWork() override;

 private:
  CDirectDrawSurface m_work;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_picture = nullptr;
  int32_t m_counter = 0;
};
