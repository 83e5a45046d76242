// The twist transition.
#include "effects/transition_whirl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/transition_pixels.h"

// Turns the old picture about the screen centre by an angle that grows with distance and time,
// while cross-fading to the new one. DrawStep works out the twist b from the clock, Twist writes
// the turned old picture to m_work, and CrossFade mixes that with the new picture into the
// destination. For each 2 × 2 block TwistRows asks SourceOf where to read, then wraps the answer
// into the picture. Sine and cosine are integers scaled by 1024, hence the divisions by 1024.
CTransitionWhirl::CTransitionWhirl(TransitionContext context) : CTransition("CTransitionWhirl", std::move(context)) {}

// The tables are built on the first twist, not at start-up: most games never twist.
void CTransitionWhirl::BuildTables() const {
  if (!m_distance.empty()) return;
  m_sine.resize(1024);
  m_cosine.resize(1024);
  for (int i = 0; i < 1024; ++i) {
    m_sine[i] = static_cast<int32_t>(1024 * std::sin(2 * std::numbers::pi * i / 1024));
    m_cosine[i] = static_cast<int32_t>(1024 * std::cos(2 * std::numbers::pi * i / 1024));
  }
  const int w = Width(), h = Height();
  m_distance.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      m_distance[static_cast<size_t>(y) * w + x] = static_cast<int32_t>(std::hypot(w / 2 - x, y - h / 2));
    }
  }
}

void CTransitionWhirl::Start(uint32_t durationMs, CDirectDrawSurface* destination, CDirectDrawSurface* from,
                             CDirectDrawSurface* to, int32_t signal) {
  BuildTables();
  m_destination = destination;
  m_from = from;
  m_to = to;
  m_alpha = 0;
  signalOnEnd = signal;
  // DrawStep goes by ElapsedMs and ignores the step number, so the step size has no bearing on the
  // twist.
  SetTiming(durationMs, 1, 1);
  transition_pixels::RemakeWork(m_work, Width(), Height());
  BeginRun();
}

void CTransitionWhirl::SourceOf(int x, int y, uint32_t b, int& u, int& v) const {
  if (m_distance.empty()) BuildTables();
  const int w = Width(), h = Height();
  const int X = x - w / 2, Y = y - h / 2;
  // A full turn is 1024 units. With b = 256 a point 256 pixels right of the centre gets theta 256,
  // a quarter turn, and reads the pixel 256 above the centre; b = 0 gives each point itself.
  const uint32_t theta = (b * static_cast<uint32_t>(m_distance[static_cast<size_t>(y) * w + x]) / 256) & 1023;
  const int s = m_sine[theta], c = m_cosine[theta];
  // C++ division truncates towards zero, as the twist wants.
  u = w / 2 + (Y * s) / 1024 + (X * c) / 1024;
  v = (Y * c) / 1024 + h / 2 - (X * s) / 1024;
}

template <int kBytes>
void CTransitionWhirl::TwistRows(uint8_t* out, int outPitch, const uint8_t* in, int inPitch, uint32_t b) const {
  const int w = Width(), h = Height();
  // A block is two pixels wide and high, so w − 2 and h − 2 are the last starts that keep its
  // reads inside the picture.
  const int uWrap = w - 2, vWrap = h - 2;
  for (int y = 0; y + 1 < h; y += 2) {
    uint8_t* o0 = out + static_cast<size_t>(y) * outPitch;
    uint8_t* o1 = o0 + outPitch;
    for (int x = 0; x + 1 < w; x += 2) {
      int u, v;
      SourceOf(x, y, b, u, v);
      // One lap is enough at 800 x 600: the corners lie 500 from the centre, so u stays within
      // −100..900 and v within −200..800. A u of −5 becomes 793.
      if (u <= 0) u += uWrap;
      if (v <= 0) v += vWrap;
      if (u >= uWrap) u -= uWrap;
      // The 24-bit forms wrap the row only past the last block row.
      if (kBytes == 3 ? v > vWrap : v >= vWrap) v -= vWrap;
      // Within the picture whatever the screen's proportions (a no-op at 800 x 600).
      u = std::clamp(u, 0, w - 2);
      v = std::clamp(v, 0, h - 2);
      const uint8_t* i0 = in + static_cast<size_t>(v) * inPitch + static_cast<size_t>(u) * kBytes;
      transition_pixels::CopyPair<kBytes>(o0 + static_cast<size_t>(x) * kBytes, i0);
      transition_pixels::CopyPair<kBytes>(o1 + static_cast<size_t>(x) * kBytes, i0 + inPitch);
    }
  }
}

void CTransitionWhirl::Twist(CDirectDrawSurface& destination, CDirectDrawSurface& source, uint32_t b) const {
  if (!transition_pixels::SameScreen(destination, source, Width(), Height())) return;
  BuildTables();
  uint8_t* out = destination.Lock();
  const uint8_t* in = source.Lock();
  const int op = destination.GetPitch(), ip = source.GetPitch();
  transition_pixels::WithPixelBytes(BytesPerPixel(destination.PixelFormatCode()),
                                    [&](auto bytes) { TwistRows<decltype(bytes)::value>(out, op, in, ip, b); });
}

bool CTransitionWhirl::DrawStep(int32_t) {
  if (!m_destination || !m_from || !m_to) return true;
  // The product is 64-bit because elapsed × 1024 would overflow 32 bits after about 70 minutes.
  // 500 of 1000 ms gives b = 512 and alpha 128; alpha reaches 255 at b = 1020, slightly before the
  // full time.
  const uint32_t b = static_cast<uint32_t>(static_cast<uint64_t>(ElapsedMs()) * 1024 / DurationMs());
  m_alpha = static_cast<int>(std::min<uint64_t>(255, static_cast<uint64_t>(b) * 256 / 1024));
  Twist(m_work, *m_from, b);
  m_destination->CrossFade(0, 0, Width(), Height(), &m_work, m_to, 0, 0, m_alpha);
  return m_alpha >= 255;
}

void CTransitionWhirl::DrawFinish() {
  // The last frame is the new picture (alpha 255); an early end shows it too.
  if (m_alpha < 255) transition_pixels::CopyWhole(m_destination, m_to);
}

void CTransitionWhirl::ReleaseWork() { m_work.ReleaseSurface(); }
