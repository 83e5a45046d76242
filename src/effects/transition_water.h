// CTransitionWater: rings of ripples moving outwards from the screen centre, as a transition
// (the ripple swells and calms while the pictures cross-fade) and as an effect on one picture.
#pragma once
#include <vector>

#include "effects/transition.h"
#include "graphics/surface.h"

class CTransitionWater : public CTransition {
 public:
  explicit CTransitionWater(TransitionContext context);

  // The transition: 256 steps (interval ms >> 8, step 256 / ms); amplitude 2v up to half way,
  // then 2 × (255 − v). Always starts.
  void Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from, CDirectDrawSurface* to,
             int32_t signal);
  // The effect: ripples of a fixed amplitude (0..255) on `picture` until `durationMs` has
  // passed; the last rippled frame stays. Always starts.
  void StartEffect(uint32_t durationMs, int32_t amplitude, CDirectDrawSurface* destination, CDirectDrawSurface* picture,
                   int32_t signal);

  // The ripple of `source` into `destination` (same size and format) at amplitude A and phase
  // ph: each 2 × 2 block at (x, y) takes the block at (g, y), g = x + V[S[(R + ph) mod 1024]][A]
  // kept within 0..W − 2.
  void Ripple(CDirectDrawSurface& destination, CDirectDrawSurface& source, int amplitude, int32_t phase) const;
  // The horizontal offset of the block at (x, y).
  int OffsetOf(int x, int y, int amplitude, int32_t phase) const;
  // The phase after `elapsedMs`: trunc(elapsed × −0.1).
  static int32_t PhaseAt(uint32_t elapsedMs);
  // The amplitude of the transition at progress v.
  static int AmplitudeAt(int v);

  bool IsEffect() const { return m_effect != 0; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  void ReleaseWork() override;

 private:
  template <int kBytes>
  void RippleRows(uint8_t* out, int outPitch, const uint8_t* in, int inPitch, int amplitude, int32_t phase) const;

  void BuildTables() const;
  // Built on first use.
  mutable std::vector<int32_t> m_wave;      // V: 256 × 256, [k × 256 + c] = trunc(c × (k − 128) / 255)
  mutable std::vector<int32_t> m_level;     // S: 1024, trunc((sin(2πi / 1024) + 1) × 127)
  mutable std::vector<int32_t> m_distance;  // R: W × H, trunc(hypot(y − H/2, W/2 − x) × 0.5) × 32
  CDirectDrawSurface m_work;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_from = nullptr;
  CDirectDrawSurface* m_to = nullptr;
  CDirectDrawSurface* m_source = nullptr;
  int32_t m_effect = 0;
  int m_amplitude = 0;
  int m_progress = 0;
};
