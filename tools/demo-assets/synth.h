// A small synthesiser for the demo music and effects: instruments that add notes into a stereo
// buffer (wrapping around its end, so loops are seamless), a reverb, and note parsing.
#pragma once
#include <string>
#include <vector>

#include "noise.h"
#include "sounds.h"

namespace demo {

enum class Voice { Piano, Pad, Strings, MusicBox, Bell, Bass, Pluck, Flute, Kick, Snare, Hat };

class Track {
 public:
  // A buffer of `seconds`; with `loop`, sound past the end wraps to the start.
  Track(double seconds, bool loop, int rate = 44100);
  // Adds one note: start and length in seconds, frequency in Hz, loudness 0..1, pan −1..1.
  void note(Voice voice, double start, double length, double freq, float velocity, float pan = 0);
  // Adds mono samples at `start` with a pan.
  void addMono(const std::vector<float>& mono, double start, float gain, float pan = 0);
  // Schroeder reverb mixed in at `wet` (loop-aware: the tail of the end wraps to the start).
  void reverb(float wet, float room = 0.84f);
  // Scales to the given peak.
  void normalise(float peak = 0.85f);
  // Fades the last `seconds` out (for sounds that do not loop).
  void fadeOut(double seconds);
  Pcm pcm() const;
  int rate() const { return rate_; }

 private:
  void add(size_t frame, float l, float r);
  int rate_;
  bool loop_;
  std::vector<float> left_, right_;
  Rng rng_{7};
};

// Frequency of a note name such as "C4", "F#5", "Bb3" (A4 = 440 Hz); 0 for a rest "-".
double noteFrequency(const std::string& name);

// Plays a melody written as "E5:1 D5:.5 -:1 ..." (note:beats) from `start` at `bpm`.
// Returns the time after the last note.
double playMelody(Track& t, Voice v, const std::string& melody, double start, double bpm, float velocity,
                  float pan = 0, double legato = 0.95);

// Chord tones of a chord name ("C", "Am", "F#m", "G7", "Bbmaj7") rooted in `octave`.
std::vector<double> chordTones(const std::string& chord, int octave);

}  // namespace demo
