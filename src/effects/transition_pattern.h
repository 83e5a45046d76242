// CTransitionPattern: the new picture shown cell by cell under an animated tile pattern.
#pragma once
#include "effects/transition.h"
#include "graphics/surface.h"

class CTransitionPattern : public CTransition {
 public:
  explicit CTransitionPattern(TransitionContext context) : CTransition("CTransitionPattern", std::move(context)) {}

  // The pattern picture holds `frames` frames side by side, each cellWidth wide, with its own
  // alpha plane. The screen is covered by trunc(800 / cell width + 0.5) × trunc(600 / cell
  // height + 0.5) cells; interval ms / frames, step frames / ms. Refused when there are no
  // frames or a cell side is not positive. An absent pattern picture draws no pattern.
  void Start(uint32_t durationMs, const char* patternName, int32_t frames, int32_t cellWidth, int32_t cellHeight,
             CDirectDrawSurface* destination, CDirectDrawSurface* to, int32_t signal);

  int32_t CellsAcross() const { return m_across; }
  int32_t CellsDown() const { return m_down; }

 protected:
  bool DrawStep(int32_t n) override;
  void DrawFinish() override;
  void ReleaseWork() override;

 private:
  // Every cell: the new picture's cell, then frame k of the pattern over it.
  void DrawCells(int32_t k);

  CDirectDrawSurface m_pattern;
  int32_t m_frames = 1;
  int32_t m_cellWidth = 1;
  int32_t m_cellHeight = 1;
  int32_t m_across = 0;
  int32_t m_down = 0;
  CDirectDrawSurface* m_destination = nullptr;
  CDirectDrawSurface* m_to = nullptr;
};
