// The ripple transition and effect.
#include "effects/transition_water.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/transition_pixels.h"

// Shifts 2 × 2 pixel blocks sideways by a wave that depends on their distance from the screen
// centre and on the elapsed time. A run begins with Start, which leads to a cross-fade in m_work
// that is then rippled, or with StartEffect, which ripples one picture directly; m_effect tells
// DrawStep and DrawFinish which. Both paths go through Ripple, where distance plus phase picks a
// level in m_level, and level plus amplitude an offset in m_wave. The phase follows the clock, the
// transition's amplitude the step count.
CTransitionWater::CTransitionWater(TransitionContext context) : CTransition("CTransitionWater", std::move(context)) {}

// The tables are built on the first ripple, not at start-up: most games never ripple.
void CTransitionWater::BuildTables() const {
  // m_distance is sized last, so a non-empty one means that the other two tables are ready as
  // well.
  if (!m_distance.empty()) return;
  m_wave.resize(256 * 256);
  m_level.resize(1024);
  for (int k = 0; k < 256; ++k) {
    for (int c = 0; c < 256; ++c) m_wave[static_cast<size_t>(k) * 256 + c] = c * (k - 128) / 255;
  }
  // Levels run from 0 to 254 with 127 at the middle, so at amplitude 255 the offsets read from
  // m_wave reach from −128 to 126.
  for (int i = 0; i < 1024; ++i) m_level[i] = static_cast<int32_t>((std::sin(2 * std::numbers::pi * i / 1024) + 1) * 127);
  const int w = Width(), h = Height();
  m_distance.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The halved distance times 32 goes round the 1024 levels once in 32 half-steps, so the
      // crests lie about 64 pixels apart.
      m_distance[static_cast<size_t>(y) * w + x] = static_cast<int32_t>(std::hypot(y - h / 2, w / 2 - x) * 0.5) * 32;
    }
  }
}

void CTransitionWater::Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from,
                             CDirectDrawSurface* to, int32_t signal) {
  BuildTables();
  m_effect = 0;
  m_destination = destination;
  m_from = from;
  m_to = to;
  // DrawFinish reads m_progress to tell an early end, so a new run must not inherit 255 from the
  // last.
  m_progress = 0;
  signalOnEnd = signal;
  SetTiming(durationMs, ShiftInterval(durationMs), StepFor(durationMs, 256));
  transition_pixels::RemakeWork(m_work, Width(), Height());
  m_source = &m_work;
  BeginRun();
}

void CTransitionWater::StartEffect(uint32_t durationMs, int32_t amplitude, CDirectDrawSurface* destination,
                                   CDirectDrawSurface* picture, int32_t signal) {
  BuildTables();
  m_effect = 1;
  m_destination = destination;
  m_from = picture;
  m_to = picture;
  m_source = picture;
  m_amplitude = std::clamp(amplitude, 0, 255);
  signalOnEnd = signal;
  SetTiming(durationMs, 1, 1);
  BeginRun();
}

// The phase falls with time, so a given level moves to larger distances and the rings travel
// outwards; 1000 ms gives −100, which the & 1023 of the lookup turns into 924.
int32_t CTransitionWater::PhaseAt(uint32_t elapsedMs) { return static_cast<int32_t>(elapsedMs * -0.1); }

// v = 64 gives 128, 127 and 128 both give 254, and 255 gives 0, which leaves the last frame
// without any shift.
int CTransitionWater::AmplitudeAt(int v) { return std::min(255, v < 128 ? 2 * v : 2 * (255 - v)); }

// Gives the shift before RippleRows clamps it at the picture's edges. (x, y) must lie on the
// screen and amplitude in 0..255, as they index the tables directly.
int CTransitionWater::OffsetOf(int x, int y, int amplitude, int32_t phase) const {
  if (m_distance.empty()) BuildTables();
  const int k = m_level[(m_distance[static_cast<size_t>(y) * Width() + x] + phase) & 1023];
  return m_wave[static_cast<size_t>(k) * 256 + amplitude];
}

template <int kBytes>
void CTransitionWater::RippleRows(uint8_t* out, int outPitch, const uint8_t* in, int inPitch, int amplitude,
                                  int32_t phase) const {
  const int w = Width(), h = Height();
  const int32_t* wave = &m_wave[static_cast<size_t>(amplitude)];
  for (int y = 0; y + 1 < h; y += 2) {
    uint8_t* o0 = out + static_cast<size_t>(y) * outPitch;
    uint8_t* o1 = o0 + outPitch;
    const uint8_t* i0 = in + static_cast<size_t>(y) * inPitch;
    const int32_t* ring = &m_distance[static_cast<size_t>(y) * w];
    for (int x = 0; x + 1 < w; x += 2) {
      const int k = m_level[(ring[x] + phase) & 1023];
      // CopyPair reads two pixels, so w − 2 is the last usable start: at width 800, x = 796 with
      // an offset of 5 gives 801, cut to 798.
      const int g = std::clamp(x + wave[static_cast<size_t>(k) * 256], 0, w - 2);
      transition_pixels::CopyPair<kBytes>(o0 + static_cast<size_t>(x) * kBytes, i0 + static_cast<size_t>(g) * kBytes);
      transition_pixels::CopyPair<kBytes>(o1 + static_cast<size_t>(x) * kBytes,
                                          i0 + inPitch + static_cast<size_t>(g) * kBytes);
    }
  }
}

void CTransitionWater::Ripple(CDirectDrawSurface& destination, CDirectDrawSurface& source, int amplitude,
                              int32_t phase) const {
  if (!transition_pixels::SameScreen(destination, source, Width(), Height())) return;
  BuildTables();
  const int a = std::clamp(amplitude, 0, 255);
  uint8_t* out = destination.Lock();
  const uint8_t* in = source.Lock();
  const int op = destination.GetPitch(), ip = source.GetPitch();
  transition_pixels::WithPixelBytes(BytesPerPixel(destination.PixelFormatCode()),
                                    [&](auto bytes) { RippleRows<decltype(bytes)::value>(out, op, in, ip, a, phase); });
  destination.AddDirtyRect(0, 0, Width(), Height());
}

bool CTransitionWater::DrawStep(int32_t n) {
  if (!m_destination || !m_source) return true;
  const uint32_t elapsed = ElapsedMs();
  if (m_effect) {
    Ripple(*m_destination, *m_source, m_amplitude, PhaseAt(elapsed));
    return elapsed > DurationMs();
  }
  if (!m_from || !m_to) return true;
  if (n == 0) return false;
  m_progress = static_cast<int>(std::min<int64_t>(255, static_cast<int64_t>(n) * StepSize()));
  m_work.CrossFade(0, 0, Width(), Height(), m_from, m_to, 0, 0, m_progress);
  Ripple(*m_destination, m_work, AmplitudeAt(m_progress), PhaseAt(elapsed));
  return m_progress >= 255;
}

void CTransitionWater::DrawFinish() {
  // The transition's last ripple is the new picture itself; an early end shows it too. The
  // effect keeps its last rippled frame.
  if (!m_effect && m_progress < 255) transition_pixels::CopyWhole(m_destination, m_to);
}

void CTransitionWater::ReleaseWork() { m_work.ReleaseSurface(); }
