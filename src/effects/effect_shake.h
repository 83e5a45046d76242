// CEffectShake: the picture shaken sideways, up and down, or both, with a falling amplitude.
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"

class CEffectShake : public CTransition {
 public:
  enum Direction : int32_t { kX = 0, kY = 1, kBoth = 2 };
  static constexpr uint32_t kStepPeriodMs = 45;

  explicit CEffectShake(TransitionContext context) : CTransition("CEffectShake", std::move(context)) {}

  // 17 steps of 45 ms per repetition (0 or less counts as 1), the amplitude falling from 20 to
  // 0; the last frame shows the picture in place. Always starts.
  void Start(int32_t direction, int32_t repetitions, CDirectDrawSurface* destination, CDirectDrawSurface* picture,
             int32_t signal);

  // The amplitude of step index i (0..16): 20, 20, 15, 15, 10, 10, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0.
  static int AmplitudeOf(int index);
  int StepIndex() const { return m_index; }
  int32_t RepetitionsLeft() const { return m_repetitions; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;

 private:
  // The picture shifted for index i, the uncovered strips black.
  void DrawShifted(int index);

  int32_t m_direction = kBoth;
  int32_t m_repetitions = 1;
  int m_index = 0;
  uint32_t m_lastStep = 0;
  bool m_done = false;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_picture = nullptr;
};
