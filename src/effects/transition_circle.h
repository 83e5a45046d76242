// CTransitionCircle: the new picture fading in by a mask computed from the shared angle or ring
// tables, in 4 × 4 blocks.
#pragma once
#include "effects/transition.h"
#include "graphics/alpha_plane.h"
#include "graphics/surface.h"

class TransitionTables;

class CTransitionCircle : public CTransition {
 public:
  explicit CTransitionCircle(TransitionContext context) : CTransition("CTransitionCircle", std::move(context)) {}

  // `angular` 1: a sweep by the angle table; 0: from the centre outwards by the ring table.
  // Progress t = elapsed × 1024 / ms. Refused when the mask cannot be allocated.
  void Start(uint32_t durationMs, int32_t angular, CDirectDrawSurface* destination, CDirectDrawSurface* from,
             CDirectDrawSurface* to, int32_t signal);

  // The front b of progress t (angular: t − 512 up to 1023; radial: t up to 1023), and the mask
  // it gives: every 4 × 4 block takes ramp[e] of e = b + the table at its top-left pixel
  // (angular clamped to 0..1023, radial at most 1023).
  static int32_t FrontAt(int32_t angular, uint32_t t);
  static void FillMask(AlphaPlane& mask, const TransitionTables& tables, int32_t angular, int32_t b);

  // The front of the last frame drawn.
  int32_t Front() const { return m_front; }
  // The mask is made on the first run and kept for every later one.
  const AlphaPlane& Mask() const { return m_mask; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;

 private:
  AlphaPlane m_mask;
  int32_t m_angular = 1;
  int32_t m_front = 0;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_from = nullptr;
  CDirectDrawSurface* m_to = nullptr;
};
