// The animated tile pattern transition.
#include "effects/transition_pattern.h"

#include <algorithm>

void CTransitionPattern::Start(uint32_t durationMs, const char* patternName, int32_t frames, int32_t cellWidth,
                               int32_t cellHeight, CDirectDrawSurface* destination, CDirectDrawSurface* to,
                               int32_t signal) {
  if (frames <= 0 || cellWidth <= 0 || cellHeight <= 0) return;
  m_pattern.ReleaseSurface();
  if (patternName && patternName[0]) m_pattern.LoadSurface(patternName, Context().pictures);
  m_frames = frames;
  m_cellWidth = cellWidth;
  m_cellHeight = cellHeight;
  m_across = static_cast<int32_t>(static_cast<double>(Width()) / cellWidth + 0.5);
  m_down = static_cast<int32_t>(static_cast<double>(Height()) / cellHeight + 0.5);
  m_destination = destination;
  m_to = to;
  signalOnEnd = signal;
  SetTiming(durationMs, IntervalFor(durationMs, static_cast<uint32_t>(frames)),
            StepFor(durationMs, static_cast<uint32_t>(frames)));
  BeginRun();
}

void CTransitionPattern::DrawCells(int32_t k) {
  if (!m_destination || !m_to) return;
  // Frames and cell width come from the script: their product is taken wide, and a frame
  // beyond the picture's right edge draws no pattern (as a clipped Blt would).
  const int64_t sx = int64_t{k} * m_cellWidth;
  const bool pattern = m_pattern.HasPixels() && sx < m_pattern.GetWidth();
  for (int i = 0; i < m_down; ++i) {
    for (int j = 0; j < m_across; ++j) {
      const int x = j * m_cellWidth, y = i * m_cellHeight;
      // Blt clips the last column and row at the screen edge.
      m_destination->Blt(x, y, m_cellWidth, m_cellHeight, m_to, x, y, 0);
      if (pattern) m_destination->Blt(x, y, m_cellWidth, m_cellHeight, &m_pattern, static_cast<int>(sx), 0, 2);
    }
  }
}

bool CTransitionPattern::DrawStep(int32_t n) {
  if (!m_destination || !m_to) return true;
  if (n == 0) return false;
  const int32_t k = static_cast<int32_t>(std::min<int64_t>(m_frames - 1, static_cast<int64_t>(n) * StepSize()));
  DrawCells(k);
  return k >= m_frames - 1;
}

void CTransitionPattern::DrawFinish() { DrawCells(m_frames - 1); }

void CTransitionPattern::ReleaseWork() { m_pattern.ReleaseSurface(); }
