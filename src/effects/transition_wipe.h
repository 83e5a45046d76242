// CTransitionWipe: the banded wipes, hard-edged ("Waip") or soft ("Blind"), from the top or
// from the left in 16-line bands that start one step after another.
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"

class CTransitionWipe : public CTransition {
 public:
  explicit CTransitionWipe(TransitionContext context) : CTransition("CTransitionWipe", std::move(context)) {}

  // `vertical`: bands of rows from the top, else of columns from the left. `hardEdge`: each band
  // fills line by line from the new picture, else it fades in. c = (dim + 256) / 16 band
  // fronts; interval ms / c, step c / ms. Always starts.
  void Start(uint32_t durationMs, int32_t vertical, int32_t hardEdge, CDirectDrawSurface* destination,
             CDirectDrawSurface* from, CDirectDrawSurface* to, int32_t signal);

  int32_t FrontCount() const { return m_fronts; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  void ReleaseWork() override;

 private:
  // Lines [p, p + count) of the new picture into the work surface.
  void CopyLines(int p, int count);
  void FadeBand(int p, int alpha);

  CDirectDrawSurface m_work;
  int32_t m_vertical = 1;
  int32_t m_hardEdge = 1;
  int32_t m_dim = 600;
  int32_t m_fronts = 1;
  int32_t m_last = 0;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_from = nullptr;
  CDirectDrawSurface* m_to = nullptr;
};
