// CTransitionImageCross: a mask picture faded in two stages, the new picture showing first
// through the mask's bright parts and then everywhere.
#pragma once
#include "effects/transition.h"
#include "graphics/alpha_plane.h"
#include "graphics/surface.h"

class CTransitionImageCross : public CTransition {
 public:
  explicit CTransitionImageCross(TransitionContext context)
      : CTransition("CTransitionImageCross", std::move(context)) {}

  // 512 steps (interval ms >> 9, step 512 / ms, each at least 1). Always starts; an absent mask
  // picture reads as all 0.
  void Start(uint32_t durationMs, const char* maskName, CDirectDrawSurface* destination, CDirectDrawSurface* from,
             CDirectDrawSurface* to, int32_t signal);

  // The work plane of progress p (0..511) from a mask row. Table form: first half
  // floor(m × p / 255), second half (q = p − 256) m − floor(m × q / 255) + q. MMX form: first
  // half (m × p) >> 8, second half (m × (512 − p) + 255 × q) >> 8, written as the weighted sum
  // of the mask and the 0 or the 255 plane.
  static void TableRow(uint8_t* out, const uint8_t* mask, int pixels, int p);
  static void WeightedRow(uint8_t* out, const uint8_t* a, int wa, const uint8_t* b, int wb, int pixels);

  const AlphaPlane& WorkPlane() const { return m_work; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  void ReleaseWork() override;

 private:
  AlphaPlane m_mask;  // screen-sized: the picture's bytes, 0 where it has none
  AlphaPlane m_work;
  AlphaPlane m_full;   // 255 everywhere (MMX form)
  AlphaPlane m_empty;  // 0 everywhere (MMX form)
  int m_mmx = 0;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_from = nullptr;
  CDirectDrawSurface* m_to = nullptr;
};
