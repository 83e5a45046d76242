// CTransitionRaster: rows waved sideways, growing on the old picture, cross-fading at full
// swing, and settling on the new picture.
#pragma once
#include <vector>

#include "effects/transition.h"
#include "graphics/surface.h"

class CTransitionRaster : public CTransition {
 public:
  explicit CTransitionRaster(TransitionContext context);

  // Three phases of a third of `durationMs` each (interval third >> 8, step 256 / third).
  // Always starts.
  void Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from, CDirectDrawSurface* to,
             int32_t signal);

  // T[A][p] = trunc(A × sin(2πp / 256)).
  int16_t Wave(int amplitude, int p) const { return m_wave[static_cast<size_t>(amplitude) * 256 + (p & 255)]; }
  // Phase 0 waves the old picture, 2 cross-fades at full swing, 1 settles on the new one.
  int32_t Phase() const { return m_phase; }

  // Every row y of `destination` is row y of `source` turned right by T[A][(n + y) mod 256]
  // pixels (left when negative). The pictures share a size and format.
  void ShiftRows(CDirectDrawSurface& destination, CDirectDrawSurface& source, int amplitude, int32_t n) const;

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  void ReleaseWork() override;

 private:
  std::vector<int16_t> m_wave;  // 256 × 256
  CDirectDrawSurface m_work;
  CDirectDrawSurface* m_source = nullptr;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_from = nullptr;
  CDirectDrawSurface* m_to = nullptr;
  int32_t m_phase = 0;
};
