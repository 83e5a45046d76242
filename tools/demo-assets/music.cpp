// The music: seven short loops written as chord progressions and melodies and played by the
// synthesiser (title theme, everyday, night, sorrow, ending, the return theme, the album theme).
#include <sstream>
#include <vector>

#include "synth.h"
#include "tracks.h"

namespace demo {
namespace {

// Renders each tune from a Song, whose chord string sets the length of the track and whose melody
// string is played on top. A maker creates its own Track, lets the accompaniment helpers and
// playMelody add notes to it, then applies reverb, normalises and returns the samples. The helpers
// walk the chords through this whitespace splitter and advance four beats for each, so they stay
// aligned without sharing a position. The makers share only the constant kTitle, which lets them
// run on several threads at once.
std::vector<std::string> split(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// One arrangement: bars of chords, each 4 beats, with a melody on top.
struct Song {
  double bpm;
  // One chord a bar, separated by spaces; adding one lengthens the track by four beats.
  std::string chords;
  // Entries are a note, a colon and a length in beats, with "-" for a rest. The lengths should add
  // up to four times the number of chords, or the tune and its accompaniment end at different
  // times.
  std::string melody;
  Voice lead;
  float leadLevel;
};

double beatOf(const Song& s) { return 60.0 / s.bpm; }
// The title theme has 16 chords at 84 beats a minute: 16 * 4 * 60 / 84 is about 45.7 seconds.
double lengthOf(const Song& s) { return split(s.chords).size() * 4 * beatOf(s); }

void padChords(Track& t, const Song& s, Voice v, float level, int octave = 4) {
  double at = 0, bar = 4 * beatOf(s);
  for (const std::string& c : split(s.chords)) {
    float pan = -0.3f;
    // The pan moves before each note, so three tones sit at -0.1, 0.1 and 0.3. Holding 98% of the
    // bar ends a chord just before the next begins.
    for (double f : chordTones(c, octave)) t.note(v, at, bar * 0.98, f, level, pan += 0.2f);
    at += bar;
  }
}

// Both speeds fill the same four beats: eight steps of half a beat, or four of a whole one. The
// slower form takes every second pattern entry, giving tones 0, 3, 5, 3. Chords need at least
// three tones here, because index 2 is read unchecked.
void pianoArpeggio(Track& t, const Song& s, float level, bool eighths = true) {
  double at = 0, step = beatOf(s) * (eighths ? 0.5 : 1.0);
  const int pattern[8] = {0, 2, 3, 4, 5, 4, 3, 2};
  for (const std::string& c : split(s.chords)) {
    std::vector<double> lo = chordTones(c, 3), hi = chordTones(c, 4);
    // The last tone doubles a frequency, which raises it by an octave and gives the figure its
    // peak.
    const double tones[6] = {lo[0], lo[2], hi[0], hi[1], hi[2], hi[0] * 2};
    int n = eighths ? 8 : 4;
    for (int i = 0; i < n; ++i) {
      int k = pattern[eighths ? i : i * 2];
      // A note lasts 1.8 steps and so rings into the next one. The first of the bar is louder, and
      // the pan goes from -0.2 for the lowest tone to 0.2 for the highest.
      t.note(Voice::Piano, at, step * 1.8, tones[k], level * (i == 0 ? 1.0f : 0.8f), -0.2f + 0.08f * k);
      at += step;
    }
  }
}

void bassLine(Track& t, const Song& s, float level, bool walking) {
  double at = 0, beat = beatOf(s);
  for (const std::string& c : split(s.chords)) {
    std::vector<double> b = chordTones(c, 2);
    t.note(Voice::Bass, at, beat * 1.9, b[0], level);
    // The second half of the bar repeats the first tone, or moves to the chord's third tone when
    // walking.
    t.note(Voice::Bass, at + 2 * beat, beat * 1.9, walking ? b[2] : b[0], level * 0.85f);
    at += 4 * beat;
  }
}

void drums(Track& t, const Song& s, float level) {
  double beat = beatOf(s), len = lengthOf(s);
  // Repeated addition can leave at a hair below len after the last bar; the margin stops that from
  // starting an extra bar.
  for (double at = 0; at < len - 1e-6; at += 4 * beat) {
    t.note(Voice::Kick, at, 0.3, 1, level);
    t.note(Voice::Kick, at + 2.5 * beat, 0.3, 1, level * 0.7f);
    t.note(Voice::Snare, at + beat, 0.2, 1, level * 0.6f, 0.1f);
    t.note(Voice::Snare, at + 3 * beat, 0.2, 1, level * 0.6f, 0.1f);
    // Eight half-beat strokes, the even ones louder because they fall on the beat.
    for (int i = 0; i < 8; ++i) t.note(Voice::Hat, at + i * beat / 2, 0.05, 1, level * (i % 2 ? 0.35f : 0.5f), 0.35f);
  }
}

// The melody has 64 beats for 16 chords. homecoming searches this text for the notes that open its
// second half, so changing their names, lengths or spacing affects that tune too.
const Song kTitle{84, "F C Dm Bb F C Bb C Dm Bb F C Dm Bb Gm C",
                  "A5:1.5 G5:.5 F5:1 C5:1 E5:1.5 F5:.5 G5:2 F5:1.5 E5:.5 D5:1 A4:1 Bb4:1 C5:1 D5:2 "
                  "A5:1.5 G5:.5 F5:1 A5:1 C6:1.5 Bb5:.5 A5:2 G5:1 F5:1 D5:1 F5:1 E5:3 -:1 "
                  "D5:1 E5:1 F5:2 D5:1 C5:1 Bb4:2 A4:1 C5:1 F5:1.5 G5:.5 G5:4 "
                  "F5:1 E5:1 D5:2 D5:1 F5:1 Bb5:2 A5:1 G5:1 Bb5:1 A5:1 G5:3 -:1",
                  Voice::Flute, 0.8f};

Pcm titleTheme() {
  Track t(lengthOf(kTitle), true);
  padChords(t, kTitle, Voice::Pad, 0.5f);
  pianoArpeggio(t, kTitle, 0.45f);
  bassLine(t, kTitle, 0.5f, false);
  playMelody(t, kTitle.lead, kTitle.melody, 0, kTitle.bpm, kTitle.leadLevel, 0.1f);
  t.reverb(0.35f);
  // Normalising comes after the reverb, so the final level takes the added echo into account.
  t.normalise();
  return t.pcm();
}

Pcm everyday() {
  const Song s{112, "G D Em C G D C D Em C G D Em C Am D",
               "B5:.5 D6:.5 B5:.5 A5:.5 G5:1 D5:1 F#5:.5 A5:.5 F#5:.5 E5:.5 D5:2 "
               "E5:.5 G5:.5 B5:.5 G5:.5 E5:1 B4:1 C5:1 E5:1 G5:2 "
               "B5:.5 D6:.5 B5:.5 A5:.5 G5:1 B5:1 A5:.5 F#5:.5 D5:.5 F#5:.5 A5:2 G5:1 E5:1 C5:1 E5:1 D5:3 -:1 "
               "E5:1 F#5:1 G5:1 B5:1 C6:1.5 B5:.5 A5:1 G5:1 B5:1 A5:1 G5:1 D5:1 F#5:2 A5:2 "
               "G5:1 F#5:1 E5:1 B4:1 C5:1 E5:1 G5:2 A5:1 C6:1 B5:1 A5:1 A5:3 -:1",
               Voice::Bell, 0.7f};
  Track t(lengthOf(s), true);
  double at = 0, beat = beatOf(s);
  for (const std::string& c : split(s.chords)) {
    std::vector<double> lo = chordTones(c, 3), hi = chordTones(c, 4);
    // Each beat strums three tones 12 milliseconds apart, from the lower octave on beats 1 and 3
    // and the higher on 2 and 4.
    for (int b = 0; b < 4; ++b)
      for (int k = 0; k < 3; ++k)
        t.note(Voice::Pluck, at + b * beat + k * 0.012, beat * 0.9, b % 2 ? hi[k] : lo[k], 0.35f, -0.3f + 0.3f * k);
    at += 4 * beat;
  }
  bassLine(t, s, 0.55f, true);
  drums(t, s, 0.5f);
  playMelody(t, s.lead, s.melody, 0, s.bpm, s.leadLevel, 0.15f, 0.8);
  t.reverb(0.2f);
  t.normalise();
  return t.pcm();
}

Pcm night() {
  const Song s{70, "Am F C G Am F G E F G Am Am",
               "E5:2 C5:1 D5:1 C5:2 A4:2 G4:1 C5:1 E5:1 G5:1 D5:4 E5:2 C5:1 D5:1 C5:2 A4:1 C5:1 B4:2 D5:2 G#4:4 "
               "A4:1 C5:1 F5:2 D5:1 E5:1 G5:2 E5:2 C5:2 A4:4",
               Voice::Piano, 0.75f};
  Track t(lengthOf(s), true);
  padChords(t, s, Voice::Pad, 0.45f);
  pianoArpeggio(t, s, 0.35f, false);
  playMelody(t, s.lead, s.melody, 0, s.bpm, s.leadLevel, 0.2f);
  t.reverb(0.5f, 0.88f);
  t.normalise(0.75f);
  return t.pcm();
}

Pcm sorrow() {
  const Song s{66, "Dm Bb Gm A Dm Bb Gm A7",
               "A4:2 F4:1 E4:1 D4:2 F4:2 G4:1 Bb4:1 D5:1 C5:1 A4:4 A4:2 D5:1 C5:1 Bb4:2 A4:1 G4:1 "
               "G4:1 A4:1 Bb4:1 G4:1 A4:3 -:1",
               Voice::Strings, 0.9f};
  Track t(lengthOf(s), true);
  // The lead is Strings as well; octave 3 puts the chords one octave below the default, beneath
  // the melody.
  padChords(t, s, Voice::Strings, 0.45f, 3);
  double at = 0, beat = beatOf(s);
  for (const std::string& c : split(s.chords)) {
    // The low note lasts three beats and overlaps the one struck on the third beat, so the bar has
    // no gap.
    t.note(Voice::Piano, at, beat * 3, chordTones(c, 2)[0], 0.5f);
    t.note(Voice::Piano, at + 2 * beat, beat * 2, chordTones(c, 3)[1], 0.3f);
    at += 4 * beat;
  }
  playMelody(t, s.lead, s.melody, 0, s.bpm, s.leadLevel, -0.1f, 1.0);
  t.reverb(0.45f, 0.87f);
  t.normalise(0.75f);
  return t.pcm();
}

Pcm ending() {
  const Song s{90, "C G Am Em F C F G C G Am Em F G C C",
               "E5:1 G5:1 C6:1.5 B5:.5 B5:1 A5:1 G5:2 A5:1 C6:1 E6:1.5 D6:.5 B5:4 "
               "A5:1 G5:1 F5:1 A5:1 G5:1 E5:1 C5:2 F5:1 A5:1 C6:1 A5:1 G5:3 -:1 "
               "E5:1 G5:1 C6:1.5 B5:.5 B5:1 A5:1 G5:2 A5:1 C6:1 E6:1.5 D6:.5 B5:2 G5:2 "
               "A5:1 C6:1 A5:1 F5:1 G5:1 B5:1 D6:2 C6:4 -:4",
               Voice::Flute, 0.85f};
  Track t(lengthOf(s), true);
  padChords(t, s, Voice::Strings, 0.4f);
  pianoArpeggio(t, s, 0.4f);
  bassLine(t, s, 0.5f, true);
  double beat = beatOf(s);
  // A sparser beat than drums gives: one kick at the start of the bar and one snare halfway
  // through.
  for (double at = 0; at < lengthOf(s) - 1e-6; at += 4 * beat) {
    t.note(Voice::Kick, at, 0.3, 1, 0.4f);
    t.note(Voice::Snare, at + 2 * beat, 0.2, 1, 0.25f);
  }
  playMelody(t, s.lead, s.melody, 0, s.bpm, s.leadLevel, 0.1f);
  t.reverb(0.35f);
  t.normalise();
  return t.pcm();
}

Pcm homecoming() {
  Song s = kTitle;
  // Eight chords halve the title's length to about 22.9 seconds, so the melody must be cut to 32
  // beats as well.
  s.chords = "F C Dm Bb F C Bb C";
  Track t(lengthOf(s), true);
  padChords(t, s, Voice::Pad, 0.35f);
  // Keeps the eight bars before these notes. If the text were not found, find would return npos
  // and substr would keep the whole melody, twice as long as the track.
  std::string firstHalf = s.melody.substr(0, s.melody.find("D5:1 E5:1 F5:2"));
  playMelody(t, Voice::MusicBox, firstHalf, 0, s.bpm, 0.8f, 0.1f);
  double at = 0, beat = beatOf(s);
  for (const std::string& c : split(s.chords)) {
    std::vector<double> lo = chordTones(c, 4);
    // Four beats over three tones play 0, 1, 2, 0.
    for (int b = 0; b < 4; ++b) t.note(Voice::MusicBox, at + b * beat, beat, lo[b % 3], 0.3f, -0.3f);
    at += 4 * beat;
  }
  t.reverb(0.4f);
  t.normalise(0.8f);
  return t.pcm();
}

Pcm album() {
  const Song s{76, "Eb Cm Ab Bb Eb Cm Ab Bb",
               "G5:1 Bb5:1 Eb6:2 Eb6:1 D6:1 C6:2 C6:1 Bb5:1 Ab5:1 C6:1 Bb5:4 "
               "G5:1 Bb5:1 Eb6:1.5 F6:.5 G6:1 F6:1 Eb6:2 C6:1 Ab5:1 F5:1 Ab5:1 G5:4",
               Voice::MusicBox, 0.8f};
  Track t(lengthOf(s), true);
  padChords(t, s, Voice::Pad, 0.4f);
  double at = 0, step = beatOf(s) / 2;
  for (const std::string& c : split(s.chords)) {
    std::vector<double> hi = chordTones(c, 4);
    // The tone index cycles through three while the octave changes at the fifth step: 0, 1, 2, 0,
    // then 1, 2, 0, 1 an octave higher.
    for (int i = 0; i < 8; ++i) t.note(Voice::MusicBox, at + i * step, step, hi[i % 3] * (i >= 4 ? 2 : 1), 0.25f, 0.3f);
    at += 8 * step;
  }
  playMelody(t, s.lead, s.melody, 0, s.bpm, s.leadLevel, -0.1f);
  t.reverb(0.4f);
  t.normalise(0.8f);
  return t.pcm();
}

}  // namespace

void addMusic(SoundRecipes& out) {
  // Makers pair with kTracks by position. The assertion catches a differing count but not a
  // differing order, which would put a tune under another track's file name.
  Pcm (*const makers[])() = {titleTheme, everyday, night, sorrow, ending, homecoming, album};
  static_assert(std::size(makers) == std::size(kTracks));
  // The function itself is stored, not its result, so registering or listing the sounds renders no
  // music.
  for (size_t i = 0; i < std::size(kTracks); ++i) out.push_back({"Bgm", kTracks[i].file, makers[i], 0.25f});
}

}  // namespace demo
