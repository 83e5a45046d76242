// CTransitionWhirl: the old picture twisted about the screen centre, more with time and with the
// distance from the centre, while the new picture fades in over it.
#pragma once
#include <vector>

#include "effects/transition.h"
#include "graphics/surface.h"

class CTransitionWhirl : public CTransition {
 public:
  explicit CTransitionWhirl(TransitionContext context);

  // b = elapsed × 1024 / ms and alpha = min(255, b / 4). Always starts.
  void Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from, CDirectDrawSurface* to,
             int32_t signal);

  // The twist at b of `source` into `destination` (same size and format, the screen's): each
  // 2 × 2 block takes the block at its turned source point (u, v), wrapped into the screen.
  void Twist(CDirectDrawSurface& destination, CDirectDrawSurface& source, uint32_t b) const;
  // The source point of the block at (x, y) at b, as the twist computes it (before the wrap).
  void SourceOf(int x, int y, uint32_t b, int& u, int& v) const;

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  void ReleaseWork() override;

 private:
  template <int kBytes>
  void TwistRows(uint8_t* out, int outPitch, const uint8_t* in, int inPitch, uint32_t b) const;

  void BuildTables() const;
  // Built on first use.
  mutable std::vector<int32_t> m_sine;      // 1024: trunc(1024 × sin(2πi / 1024))
  mutable std::vector<int32_t> m_cosine;    // 1024
  mutable std::vector<int32_t> m_distance;  // W × H: trunc(hypot(W/2 − x, y − H/2))
  CDirectDrawSurface m_work;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_from = nullptr;
  CDirectDrawSurface* m_to = nullptr;
  int m_alpha = 0;
};
