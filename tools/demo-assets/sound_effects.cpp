// Sound effects: the interface sounds "se001.ogg" (choose) and "se002.ogg" (cancel), and the
// story's effects (chime, door, footsteps, sparkle, heartbeat, birds; rain and wind loops).
#include <cmath>
#include <vector>

#include "synth.h"

namespace demo {
namespace {

// Renders the short effects from synthesiser notes, filtered noise and hand-made waveforms. Each
// effect fills a Track of its own, applies reverb or a fade where it needs them, and normalises
// last because those steps change the peak. Generators start from fixed seeds, so the random parts
// do not depend on which effects were rendered before. addSoundEffects stores only the functions,
// and no audio is computed until a recipe's make is called.
constexpr double kTau = 6.283185307179586;

Pcm choose() {
  Track t(0.35, false);
  t.note(Voice::MusicBox, 0, 0.1, 1318.5, 0.7f);
  t.note(Voice::MusicBox, 0.05, 0.1, 1760.0, 0.5f);
  // A music box note rings for 2.5 seconds past its length, far beyond this track. The fade keeps
  // the cut at the end from clicking.
  t.fadeOut(0.1);
  t.normalise(0.7f);
  return t.pcm();
}

Pcm cancel() {
  Track t(0.4, false);
  t.note(Voice::MusicBox, 0, 0.1, 880.0, 0.6f);
  t.note(Voice::MusicBox, 0.08, 0.1, 659.3, 0.6f);
  t.fadeOut(0.12);
  t.normalise(0.6f);
  return t.pcm();
}

Pcm windChime() {
  Track t(3.0, false);
  Rng rng(301);
  const char* notes[] = {"C6", "D6", "E6", "G6", "A6", "C7"};
  for (int i = 0; i < 9; ++i) t.note(Voice::Bell, rng.range(0, 1.6f), 0.5, noteFrequency(notes[rng.below(6)]), rng.range(0.3f, 0.7f), rng.range(-0.6f, 0.6f));
  t.reverb(0.4f);
  t.fadeOut(0.8);
  t.normalise(0.7f);
  return t.pcm();
}

// Filtered noise shaped by `env`, through a one-pole low-pass at `cutoff` Hz.
std::vector<float> noiseBurst(double seconds, float cutoff, uint64_t seed, double (*env)(double)) {
  const int rate = 44100;
  std::vector<float> s(size_t(seconds * rate));
  Rng rng(seed);
  // Share of the gap to the new noise value that the filter closes per sample. A cutoff of 900 Hz
  // gives about 0.12; a higher cutoff follows the noise faster and sounds brighter.
  float lp = 0, k = 1 - std::exp(-float(kTau) * cutoff / rate);
  for (size_t i = 0; i < s.size(); ++i) {
    lp += k * (rng.range(-1, 1) - lp);
    s[i] = float(lp * env(double(i) / rate));
  }
  return s;
}

Pcm door() {
  Track t(1.2, false);
  t.addMono(noiseBurst(0.9, 900, 311, [](double x) { return std::sin(3.14159 * x / 0.9) * 0.8; }), 0, 1.0f);
  // The thud starts at 0.9 seconds, just when the half-sine swell of the first burst has fallen
  // back to zero.
  t.addMono(noiseBurst(0.12, 300, 312, [](double x) { return std::exp(-x * 40); }), 0.9, 1.2f);
  t.normalise(0.7f);
  return t.pcm();
}

Pcm footsteps() {
  Track t(2.2, false);
  // Steps fall at 0.1, 0.6, 1.1 and 1.6 seconds, alternating left and right. Each has its own seed
  // so that no two are identical, and a 2.5 ms ramp softens the onset.
  for (int i = 0; i < 4; ++i)
    t.addMono(noiseBurst(0.15, 500, 320 + i, [](double x) { return std::exp(-x * 35) * std::min(1.0, x * 400); }), 0.1 + 0.5 * i,
              0.9f, i % 2 ? 0.2f : -0.2f);
  t.reverb(0.15f);
  t.normalise(0.6f);
  return t.pcm();
}

Pcm sparkle() {
  Track t(2.0, false);
  const char* notes[] = {"C6", "E6", "G6", "B6", "D7", "G7"};
  for (int i = 0; i < 6; ++i) t.note(Voice::Bell, i * 0.07, 0.3, noteFrequency(notes[i]), 0.5f, -0.5f + 0.2f * i);
  t.reverb(0.5f);
  t.fadeOut(0.6);
  t.normalise(0.6f);
  return t.pcm();
}

Pcm heartbeat() {
  Track t(1.6, false);
  // Kick ignores the frequency, but note() drops anything at or below 0, hence the 1. The beats
  // land at 0, 0.22, 0.8 and 1.02 seconds.
  for (int beat = 0; beat < 2; ++beat)
    for (int k = 0; k < 2; ++k) t.note(Voice::Kick, beat * 0.8 + k * 0.22, 0.2, 1, k ? 0.6f : 0.9f);
  t.normalise(0.7f);
  return t.pcm();
}

Pcm birds() {
  // The last chirp ends by 2.9 seconds at the latest, so only the reverb tail wraps round to the
  // start.
  Track t(3.0, true);
  Rng rng(331);
  for (int call = 0; call < 5; ++call) {
    double start = rng.range(0, 2.6f);
    float pan = rng.range(-0.7f, 0.7f);
    for (int chirp = 0; chirp < 3; ++chirp) {
      std::vector<float> s(size_t(0.08 * 44100));
      double f0 = rng.range(3000, 4200), f1 = f0 * rng.range(1.2f, 1.5f), ph = 0;
      for (size_t i = 0; i < s.size(); ++i) {
        double x = double(i) / s.size();
        // The phase is summed sample by sample because the pitch glides. Multiplying the current
        // frequency by the time would sweep well past f1.
        ph += kTau * (f0 + (f1 - f0) * x) / 44100;
        s[i] = float(std::sin(ph) * std::sin(3.14159 * x));
      }
      t.addMono(s, start + chirp * 0.11, 0.3f, pan);
    }
  }
  t.reverb(0.3f);
  t.normalise(0.5f);
  return t.pcm();
}

// Rain: a steady hiss with scattered drops, looping.
Pcm rain() {
  Track t(6.0, true);
  t.addMono(noiseBurst(6.0, 2500, 341, [](double) { return 0.35; }), 0, 1.0f, -0.2f);
  t.addMono(noiseBurst(6.0, 2400, 342, [](double) { return 0.35; }), 0, 1.0f, 0.2f);
  Rng rng(343);
  // Drops that begin near the end run over into the start of the loop. Each has its own noise
  // seed.
  for (int i = 0; i < 160; ++i)
    t.addMono(noiseBurst(0.03, 4000, 400 + i, [](double x) { return std::exp(-x * 200); }), rng.range(0, 6), rng.range(0.3f, 0.8f),
              rng.range(-0.8f, 0.8f));
  t.normalise(0.5f);
  return t.pcm();
}

// Wind: noise through a slowly wandering resonant band-pass, looping.
Pcm wind() {
  const int rate = 44100;
  const double seconds = 6.0;
  Track t(seconds, true);
  for (int side = 0; side < 2; ++side) {
    std::vector<float> s(size_t(seconds * rate));
    Rng rng(351 + side);
    double low = 0, band = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      double x = double(i) / rate;
      // The sines complete one and three whole turns in the 6 seconds, and the loudness below
      // completes two, so both meet at the loop point. The centre stays within 70 to 690 Hz, and
      // the side offset makes the two ears differ.
      double f = 380 + 220 * std::sin(kTau * x / seconds + side) + 90 * std::sin(kTau * 3 * x / seconds);
      double k = 2 * std::sin(3.14159 * f / rate), q = 0.12;
      double in = rng.range(-1, 1);
      // The order matters: low takes the previous band value, and high then uses the new low. A
      // small q means little damping and so a narrow, whistling band.
      low += k * band;
      double high = in - low - q * band;
      band += k * high;
      s[i] = float(band * (0.6 + 0.4 * std::sin(kTau * 2 * x / seconds + side)));
    }
    t.addMono(s, 0, 0.3f, side ? 0.6f : -0.6f);
  }
  t.normalise(0.5f);
  return t.pcm();
}

}  // namespace

void addSoundEffects(SoundRecipes& out) {
  out.push_back({"Se", "se001.ogg", choose, 0.4f});
  out.push_back({"Se", "se002.ogg", cancel, 0.4f});
  // Entries without a fourth value keep the default quality of 0.3.
  out.push_back({"Se", "se_chime.ogg", windChime});
  out.push_back({"Se", "se_door.ogg", door});
  out.push_back({"Se", "se_steps.ogg", footsteps});
  out.push_back({"Se", "se_sparkle.ogg", sparkle});
  out.push_back({"Se", "se_heart.ogg", heartbeat});
  out.push_back({"Se", "se_bird.ogg", birds});
  out.push_back({"Se", "se_rain.ogg", rain, 0.2f});
  out.push_back({"Se", "se_wind.ogg", wind, 0.2f});
}

}  // namespace demo
