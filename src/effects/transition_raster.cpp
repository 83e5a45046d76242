// The row-wave transition.
#include "effects/transition_raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstring>

#include "effects/transition_pixels.h"

// Slides each row of a picture sideways by a sine of its row number plus the step count, so the
// picture waves. DrawStep runs the phases in the order 0, 2, 1: the swing grows on the old
// picture, stays at 255 while m_work cross-fades the two, then shrinks to 0 on the new one. Start
// must come first, since it sets the pictures and remakes m_work, which the middle phase draws
// into.
CTransitionRaster::CTransitionRaster(TransitionContext context)
    : CTransition("CTransitionRaster", std::move(context)), m_wave(256 * 256) {
  for (int a = 0; a < 256; ++a) {
    for (int p = 0; p < 256; ++p) {
      m_wave[static_cast<size_t>(a) * 256 + p] = static_cast<int16_t>(a * std::sin(2 * std::numbers::pi * p / 256));
    }
  }
}

void CTransitionRaster::Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from,
                              CDirectDrawSurface* to, int32_t signal) {
  // Each phase gets a third of the run; the floor of 1 keeps a very short duration from giving a
  // zero third.
  const uint32_t third = durationMs > 3 ? durationMs / 3 : 1;
  m_destination = destination;
  m_from = from;
  m_to = to;
  m_source = from;
  m_phase = 0;
  signalOnEnd = signal;
  SetTiming(durationMs, ShiftInterval(third), StepFor(third, 256));
  transition_pixels::RemakeWork(m_work, Width(), Height());
  BeginRun();
}

void CTransitionRaster::ShiftRows(CDirectDrawSurface& destination, CDirectDrawSurface& source, int amplitude,
                                  int32_t n) const {
  const int w = destination.GetWidth(), h = destination.GetHeight();
  if (!transition_pixels::SameScreen(destination, source, w, h)) return;
  const int bytes = BytesPerPixel(destination.PixelFormatCode());
  const int a = std::clamp(amplitude, 0, 255);
  uint8_t* out = destination.Lock();
  const uint8_t* in = source.Lock();
  const int op = destination.GetPitch(), ip = source.GetPitch();
  for (int y = 0; y < h; ++y) {
    // Turned right by s: output x takes input (x − s) mod w, i.e. two moves of whole segments.
    int s = Wave(a, static_cast<int>((static_cast<int64_t>(n) + y) & 255)) % w;
    // A left turn becomes the equal right turn: at width 800 a wave of −3 gives s = 797, so 3
    // pixels go to the right end and the other 797 to the left.
    if (s < 0) s += w;
    uint8_t* o = out + static_cast<size_t>(y) * op;
    const uint8_t* i = in + static_cast<size_t>(y) * ip;
    std::memmove(o + static_cast<size_t>(s) * bytes, i, static_cast<size_t>(w - s) * bytes);
    std::memmove(o, i + static_cast<size_t>(w - s) * bytes, static_cast<size_t>(s) * bytes);
  }
  destination.AddDirtyRect(0, 0, w, h);
}

bool CTransitionRaster::DrawStep(int32_t n) {
  if (!m_destination || !m_from || !m_to) return true;
  if (n == 0) return false;
  const int v = static_cast<int>(std::min<int64_t>(255, static_cast<int64_t>(n) * StepSize()));
  int amplitude = 255;
  switch (m_phase) {
    case 0:
      amplitude = v;
      m_source = m_from;
      break;
    case 2:
      m_work.CrossFade(0, 0, Width(), Height(), m_from, m_to, 0, 0, v);
      m_source = &m_work;
      break;
    default:
      amplitude = 255 - v;
      m_source = m_to;
      break;
  }
  if (m_source) ShiftRows(*m_destination, *m_source, amplitude, n);
  if (v < 255) return false;
  if (m_phase == 1) return true;
  m_phase = m_phase == 0 ? 2 : 1;
  m_source = m_phase == 2 ? &m_work : m_to;
  // v is worked out from n, so the count has to start again here; carried over, it would end the
  // next phase on its first frame.
  RestartClock();
  return false;
}

void CTransitionRaster::DrawFinish() { transition_pixels::CopyWhole(m_destination, m_to); }

void CTransitionRaster::ReleaseWork() { m_work.ReleaseSurface(); }
