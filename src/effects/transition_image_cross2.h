// CTransitionImageCross2: a screen-sized mask picture sliding across the screen, the part it
// has passed showing the new picture.
#pragma once
#include "effects/transition.h"
#include "graphics/alpha_plane.h"
#include "graphics/surface.h"

class CTransitionImageCross2 : public CTransition {
 public:
  // Directions: where the mask comes from and so which way it travels.
  enum Direction : int32_t { kMovingRight = 0, kMovingDown = 1, kMovingLeft = 2, kMovingUp = 3 };

  explicit CTransitionImageCross2(TransitionContext context)
      : CTransition("CTransitionImageCross2", std::move(context)) {}

  // The mask travels three screen widths (directions 0, 2) or heights (1, 3) in steps of 8
  // pixels: f = dim × 3 / 8 steps, interval ms / f and step f / ms. Refused for a direction
  // outside 0..3; an absent mask picture reads as all 0.
  void Start(uint32_t durationMs, const char* maskName, CDirectDrawSurface* destination, CDirectDrawSurface* from,
             CDirectDrawSurface* to, int32_t direction, int32_t signal);

  // Fills `work` (screen-sized) for an offset o: the mask's rectangle where it overlaps the
  // screen, 255 where it has passed and 0 ahead of it.
  static void FillPlane(AlphaPlane& work, const AlphaPlane& mask, int32_t direction, int32_t offset);

  const AlphaPlane& WorkPlane() const { return m_work; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  void ReleaseWork() override;

 private:
  AlphaPlane m_mask;
  AlphaPlane m_work;
  int32_t m_direction = 0;
  int32_t m_travel = 1;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_from = nullptr;
  CDirectDrawSurface* m_to = nullptr;
};
