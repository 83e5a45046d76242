// Instruments (additive, FM, plucked string, noise drums), the reverb and note parsing.
#include "synth.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <sstream>

namespace demo {

namespace {
// Mixes notes into a stereo buffer and finishes it for output. note() renders one voice to mono
// and passes it through addMono to add(), which alone decides whether sound past the end wraps or
// is dropped. playMelody turns text into such notes, and chordTones supplies frequencies for
// callers to play. Reverb, normalise and fadeOut rewrite the whole buffer, so they belong after
// the last note, with pcm() taking the result. Pluck, Flute, Snare and Hat share the track's
// generator, so the order of notes affects their noise.
constexpr double kTau = 6.283185307179586;

// The instruments' sine: a 4,096-step table with linear steps between its entries (errors below
// one part in a million, far under the 16-bit output) instead of a library call per partial and
// sample, which made the music the slowest part of the build.
constexpr int kSineSteps = 4096;
struct SineTable {
  // The extra entry repeats the start of the wave, so that i + 1 stays valid when i is 4095.
  double v[kSineSteps + 1];
  SineTable() {
    for (int i = 0; i <= kSineSteps; ++i) v[i] = std::sin(kTau * i / kSineSteps);
  }
};
// Filled during static initialisation. Another file's static initialiser must not render notes, as
// the table could still hold zeros then.
const SineTable kSine;

double tableSin(double x) {
  const double p = x * (kSineSteps / kTau), whole = std::floor(p);
  // The mask works as a modulo because the table size is a power of two, and it handles negative
  // angles too: position -0.25 has floor -1, which becomes entry 4095 with fraction 0.75.
  const size_t i = size_t(int64_t(whole) & (kSineSteps - 1));
  return kSine.v[i] + (kSine.v[i + 1] - kSine.v[i]) * (p - whole);
}
}  // namespace

Track::Track(double seconds, bool loop, int rate)
    : rate_(rate), loop_(loop), left_(size_t(seconds * rate), 0.0f), right_(size_t(seconds * rate), 0.0f) {}

void Track::add(size_t frame, float l, float r) {
  if (frame >= left_.size()) {
    // A 6 second loop has 264,600 frames, so frame 264,700 lands on frame 100. The empty check
    // prevents a modulo by zero.
    if (!loop_ || left_.empty()) return;
    frame %= left_.size();
  }
  left_[frame] += l, right_[frame] += r;
}

void Track::addMono(const std::vector<float>& mono, double start, float gain, float pan) {
  // Equal-power panning: the squares of the two gains add up to gain squared, so loudness holds as
  // a sound moves. The centre gives 0.707 on each side, and a pan outside −1..1 would take the
  // root of a negative number.
  const float gl = gain * std::sqrt(0.5f * (1 - pan)), gr = gain * std::sqrt(0.5f * (1 + pan));
  // The start must not be negative, since it is converted to an unsigned frame index.
  size_t at = size_t(start * rate_);
  for (size_t i = 0; i < mono.size(); ++i) add(at + i, mono[i] * gl, mono[i] * gr);
}

void Track::note(Voice voice, double start, double length, double freq, float velocity, float pan) {
  // Rests arrive as frequency 0. Leaving here also protects the division by freq in Pluck.
  if (freq <= 0) return;
  const double sr = rate_;
  double tail = 0.4;
  switch (voice) {
    case Voice::Piano: tail = 1.6; break;
    case Voice::Pad: case Voice::Strings: tail = 0.8; break;
    case Voice::MusicBox: case Voice::Bell: tail = 2.5; break;
    case Voice::Pluck: tail = 1.2; break;
    default: break;
  }
  const size_t frames = size_t((length + tail) * sr);
  std::vector<float> s(frames, 0.0f);
  // For a piano note of 1 second with its 1.6 second tail, the level is 0.5 at 1.8 seconds.
  auto release = [&](double t) {  // 1 while held, then a smooth fall over the tail
    return t < length ? 1.0 : std::max(0.0, 1.0 - (t - length) / tail);
  };
  switch (voice) {
    case Voice::Piano: {
      static const auto kPartialLevel = [] {
        std::array<double, 9> l{};
        for (int k = 1; k <= 8; ++k) l[k] = 1 / std::pow(k, 1.4);
        return l;
      }();
      for (size_t i = 0; i < frames; ++i) {
        double t = i / sr, v = 0;
        for (int k = 1; k <= 8; ++k) {
          // Partials are stretched slightly, as on stiff strings: the eighth sits at 8.2 times the
          // base instead of 8. Frequencies rise with k, so the break below skips only higher ones.
          double f = freq * k * (1 + 0.0004 * k * k);
          if (f > 16000) break;
          v += tableSin(kTau * f * t) * std::exp(-t * (0.9 + 0.7 * k)) * kPartialLevel[k];
        }
        double env = std::min(1.0, t / 0.004) * release(t) * (t < length ? 1.0 : 0.6);
        s[i] = float(v * env * 0.5);
      }
      break;
    }
    case Voice::Pad:
    case Voice::Strings: {
      const double detune[3] = {-0.006, 0.0, 0.0065};
      const double attack = voice == Voice::Pad ? 0.5 : 0.25;
      // Each detuned voice is one period of its partials (up to 9 kHz), read at its phase.
      constexpr int kSteps = 2048;
      std::vector<double> waves[3];
      for (int w = 0; w < 3; ++w) {
        waves[w].assign(kSteps + 1, 0.0);
        const double d = detune[w];
        // The limit drops partials that high notes would push above 9 kHz; at 3000 Hz the
        // undetuned voice keeps three. The phase offset k * d * 100 stops the three voices from
        // starting in step.
        for (int k = 1; k <= 10 && freq * k * (1 + d) <= 9000; ++k)
          for (int j = 0; j <= kSteps; ++j) waves[w][j] += tableSin(kTau * k * j / kSteps + k * d * 100) / (k * (1 + 0.25 * k));
      }
      for (size_t i = 0; i < frames; ++i) {
        double t = i / sr, v = 0;
        double vib = voice == Voice::Strings ? 1 + 0.003 * tableSin(kTau * 5.2 * t) * std::min(1.0, t / 0.6) : 1.0;
        for (int w = 0; w < 3; ++w) {
          const double p = freq * (1 + detune[w]) * vib * t * kSteps, whole = std::floor(p);
          const size_t j = size_t(int64_t(whole) & (kSteps - 1));
          v += waves[w][j] + (waves[w][j + 1] - waves[w][j]) * (p - whole);
        }
        double env = std::min(1.0, t / attack) * release(t);
        s[i] = float(v * env * 0.12);
      }
      break;
    }
    case Voice::MusicBox:
    case Voice::Bell: {
      // The modulator at 4 times the pitch keeps the music box in tune with itself, while 3.5
      // gives the bell overtones outside the harmonic series.
      const double ratio = voice == Voice::MusicBox ? 4.0 : 3.5, decay = voice == Voice::MusicBox ? 2.2 : 1.2;
      for (size_t i = 0; i < frames; ++i) {
        double t = i / sr;
        // The modulation depth falls quickly from 2, so the strike is bright and the ringing
        // nearly pure.
        double index = 2.0 * std::exp(-t * 6);
        double v = tableSin(kTau * freq * t + index * tableSin(kTau * freq * ratio * t));
        v += 0.2 * tableSin(kTau * freq * 2.01 * t) * std::exp(-t * 4);
        // The release curve is not used here: the sound decays at its own rate, and length only
        // sets how long the buffer runs.
        double env = std::min(1.0, t / 0.002) * std::exp(-t * decay) * (t < length + tail ? 1.0 : 0.0);
        s[i] = float(v * env * 0.35);
      }
      break;
    }
    case Voice::Bass:
      for (size_t i = 0; i < frames; ++i) {
        double t = i / sr;
        double v = tableSin(kTau * freq * t) + 0.35 * tableSin(kTau * freq * 2 * t) * std::exp(-t * 3) +
                   0.15 * tableSin(kTau * freq * 3 * t) * std::exp(-t * 5);
        double env = std::min(1.0, t / 0.01) * std::exp(-t * 1.2) * release(t);
        s[i] = float(v * env * 0.45);
      }
      break;
    case Voice::Pluck: {
      // Karplus–Strong string with a seeded noise burst.
      size_t period = std::max<size_t>(2, size_t(sr / freq));
      std::vector<float> ring(period);
      for (float& x : ring) x = rng_.range(-1, 1);
      for (size_t i = 0; i < frames; ++i) {
        size_t a = i % period, b = (i + 1) % period;
        float out = ring[a];
        // Averaging neighbours on each pass wears down high partials first, as in a real string,
        // and 0.996 makes the rest die away as well.
        ring[a] = 0.996f * 0.5f * (ring[a] + ring[b]);
        s[i] = float(out * 0.35 * release(i / sr));
      }
      break;
    }
    case Voice::Flute:
      for (size_t i = 0; i < frames; ++i) {
        double t = i / sr;
        double vib = 1 + 0.004 * tableSin(kTau * 5.0 * t) * std::min(1.0, std::max(0.0, (t - 0.15) / 0.3));
        double ph = kTau * freq * vib * t;
        double v = tableSin(ph) + 0.18 * tableSin(2 * ph) + 0.06 * tableSin(3 * ph) + 0.02 * rng_.range(-1, 1);
        double env = std::min(1.0, t / 0.06) * release(t);
        s[i] = float(v * env * 0.3);
      }
      break;
    case Voice::Kick:
      // The drums take no pitch from freq and stop at their own time limit, however long the note
      // is.
      for (size_t i = 0; i < frames && i < size_t(0.4 * sr); ++i) {
        double t = i / sr;
        double f = 45 + 90 * std::exp(-t * 30);
        s[i] = float(tableSin(kTau * f * t) * std::exp(-t * 9) * 0.9);
      }
      break;
    case Voice::Snare: {
      float lp = 0;
      for (size_t i = 0; i < frames && i < size_t(0.3 * sr); ++i) {
        double t = i / sr;
        float n = rng_.range(-1, 1);
        // lp follows the slow part of the noise, so n - lp below leaves the bright hiss.
        lp += 0.5f * (n - lp);
        s[i] = float((0.6 * (n - lp) + 0.4 * tableSin(kTau * 185 * t)) * std::exp(-t * 18) * 0.6);
      }
      break;
    }
    case Voice::Hat: {
      float prev = 0;
      for (size_t i = 0; i < frames && i < size_t(0.12 * sr); ++i) {
        double t = i / sr;
        float n = rng_.range(-1, 1);
        // The difference between neighbouring noise samples cancels low frequencies, leaving a
        // thin, sharp tick.
        s[i] = float((n - prev) * std::exp(-t * 45) * 0.25);
        prev = n;
      }
      break;
    }
  }
  addMono(s, start, velocity, pan);
}

void Track::reverb(float wet, float room) {
  const size_t n = left_.size();
  if (n == 0) return;
  const int combs[4] = {1557, 1617, 1491, 1422}, allpasses[2] = {556, 441};
  for (int side = 0; side < 2; ++side) {
    std::vector<float>& x = side ? right_ : left_;
    // Delays on the right are 23 frames longer, so the echoes differ between the ears and sound
    // wide.
    const int spread = side ? 23 : 0;
    std::vector<std::vector<float>> comb(4), ap(2);
    for (int k = 0; k < 4; ++k) comb[k].assign(size_t(combs[k] + spread), 0.0f);
    for (int k = 0; k < 2; ++k) ap[k].assign(size_t(allpasses[k] + spread), 0.0f);
    std::vector<size_t> ci(4, 0), ai(2, 0);
    std::vector<float> damp(4, 0.0f), out(n, 0.0f);
    // A loop runs the reverb twice round so that the start hears the end's tail.
    const int rounds = loop_ ? 2 : 1;
    for (int r = 0; r < rounds; ++r)
      for (size_t i = 0; i < n; ++i) {
        float in = x[i] * 0.015f, acc = 0;
        for (int k = 0; k < 4; ++k) {
          float y = comb[k][ci[k]];
          // Smoothing inside the feedback path makes high frequencies fade sooner. room has to
          // stay below 1, or the echoes would grow instead of dying out.
          damp[k] = y * 0.75f + damp[k] * 0.25f;
          comb[k][ci[k]] = in + damp[k] * room;
          ci[k] = (ci[k] + 1) % comb[k].size();
          acc += y;
        }
        for (int k = 0; k < 2; ++k) {
          float b = ap[k][ai[k]];
          ap[k][ai[k]] = acc + b * 0.5f;
          acc = b - acc;
          ai[k] = (ai[k] + 1) % ap[k].size();
        }
        // In a loop the first round only fills the delay lines, and the second is the one kept.
        if (r == rounds - 1) out[i] = acc;
      }
    // The dry signal is replaced only now because every round reads it. A wet of 0.5 mixes 0.85 of
    // the dry sound with 1.5 of the reverb.
    for (size_t i = 0; i < n; ++i) x[i] = x[i] * (1 - wet * 0.3f) + out[i] * wet * 3.0f;
  }
}

void Track::normalise(float peak) {
  // The tiny floor avoids a division by zero, so a silent track stays silent. Both sides share one
  // peak and one gain, which preserves the stereo balance.
  float m = 1e-6f;
  for (size_t i = 0; i < left_.size(); ++i) m = std::max({m, std::fabs(left_[i]), std::fabs(right_[i])});
  float g = peak / m;
  for (size_t i = 0; i < left_.size(); ++i) left_[i] *= g, right_[i] *= g;
}

void Track::fadeOut(double seconds) {
  size_t n = left_.size(), k = std::min(n, size_t(seconds * rate_));
  for (size_t i = 0; i < k; ++i) {
    // i counts backwards from the end, so the last frame becomes exactly 0. A fade longer than the
    // track covers all of it.
    float g = float(i) / float(k);
    left_[n - 1 - i] *= g, right_[n - 1 - i] *= g;
  }
}

Pcm Track::pcm() const {
  Pcm p;
  p.rate = rate_, p.channels = 2;
  p.samples.resize(left_.size() * 2);
  for (size_t i = 0; i < left_.size(); ++i) p.samples[2 * i] = left_[i], p.samples[2 * i + 1] = right_[i];
  return p;
}

double noteFrequency(const std::string& name) {
  if (name.empty() || name[0] == '-') return 0;
  static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int semitone = base[(name[0] - 'A') % 7];
  size_t i = 1;
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) semitone += name[i++] == '#' ? 1 : -1;
  // A name without an octave number falls into octave 4.
  int octave = i < name.size() ? std::atoi(name.c_str() + i) : 4;
  // Bb3 gives 12 * 4 + 10 = 58, which is 11 semitones below A4 at 69, or about 233 Hz.
  int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double playMelody(Track& t, Voice v, const std::string& melody, double start, double bpm, float velocity, float pan,
                  double legato) {
  std::istringstream in(melody);
  std::string token;
  const double beat = 60.0 / bpm;
  double at = start;
  while (in >> token) {
    size_t colon = token.find(':');
    std::string note = token.substr(0, colon);
    double beats = colon == std::string::npos ? 1.0 : std::atof(token.c_str() + colon + 1);
    // legato shortens the held part of the note but not the step to the next. At 120 bpm "D5:.5"
    // is held for 0.2375 seconds and the time advances by 0.25.
    if (note != "-") t.note(v, at, beats * beat * legato, noteFrequency(note), velocity, pan);
    at += beats * beat;
  }
  // The returned time leaves out the last note's ringing tail, so a following phrase can start on
  // the beat.
  return at;
}

std::vector<double> chordTones(const std::string& chord, int octave) {
  std::string root = chord.substr(0, chord.size() > 1 && (chord[1] == '#' || chord[1] == 'b') ? 2 : 1);
  std::string kind = chord.substr(root.size());
  double f = noteFrequency(root + std::to_string(octave));
  // The kind "maj7" also begins with m, so it has to be excluded from the minor test.
  bool minor = !kind.empty() && kind[0] == 'm' && kind.rfind("maj", 0) != 0;
  std::vector<int> steps{0, minor ? 3 : 4, 7};
  // maj7 is tested before the plain 7 it contains; otherwise it would get the flat seventh. "G7"
  // yields the steps 0, 4, 7 and 10.
  if (kind.find("maj7") != std::string::npos) steps.push_back(11);
  else if (kind.find('7') != std::string::npos) steps.push_back(10);
  std::vector<double> out;
  for (int s : steps) out.push_back(f * std::pow(2.0, s / 12.0));
  return out;
}

}  // namespace demo
