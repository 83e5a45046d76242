// The ending movie: frames from the canvas, sound from the synthesiser, encoded by the movie writer.
#include <algorithm>
#include <cmath>
#include <vector>

#include "movie.h"
#include "movie_writer.h"
#include "pictures.h"
#include "synth.h"
#include "text.h"

namespace demo {
namespace {

// Paints a night sky with shooting stars and a late caption, synthesises a bell run over a held
// chord, and hands both to the movie writer. Picture and sound take their length from these
// constants: 100 frames at 25 a second make 4 seconds. The sky is painted once and shared by the
// frames, while the paint callback makes each frame from its number alone.
constexpr int kWidth = 800, kHeight = 600, kFps = 25, kFrames = 100;

// One frame of the ending: shooting stars over the night sky and a caption fading in.
Canvas endingFrame(const Canvas& sky, int n) {
  Canvas c = sky;
  for (int k = 0; k < 3; ++k) {
    // The position runs from 0 to 1 one and a half times over the movie, with the stars a third
    // apart. Star 0 is at 0.99 in frame 66 and wraps to 0.005 in frame 67; the (1 - t) in the
    // alpha hides that jump.
    float t = std::fmod(n / float(kFrames) * 1.5f + k * 0.33f, 1.0f);
    Vec head{760 - t * 700 - k * 40, 40 + t * 260 + k * 50};
    for (int i = 0; i < 12; ++i) {
      Vec p{head.x + i * 9.0f, head.y - i * 3.5f};
      c.draw(circle(p.x, p.y, 2.2f - i * 0.15f), rgb(0xFFFFFF, (1 - i / 12.0f) * (1 - t)), 1.2f);
    }
  }
  // The caption is absent up to frame 30, half visible at 45 and full from 60.
  float a = std::clamp((n - 30) / 30.0f, 0.0f, 1.0f);
  if (a > 0) {
    TextStyle s;
    s.face = Face::Mincho, s.size = 40, s.color = rgb(0xFFFFFF, a), s.outline = 2, s.outlineColor = rgb(0x6A2A48, a);
    drawTextCentred(c, "紬 ～春をほどく糸～", 400, 300, s);
    TextStyle t;
    t.size = 20, t.color = rgb(0xFFFFFF, a), t.spacing = 4;
    drawTextCentred(c, "Thank you for playing", 400, 350, t);
  }
  return c;
}

Pcm endingSound() {
  Track t(kFrames / double(kFps), false);
  const char* notes[] = {"C5", "E5", "G5", "C6", "E6", "G6", "C7"};
  for (int i = 0; i < 7; ++i) t.note(Voice::Bell, 0.3 + i * 0.25, 0.5, noteFrequency(notes[i]), 0.5f, -0.6f + 0.2f * i);
  for (double f : chordTones("C", 3)) t.note(Voice::Pad, 0, 3.5, f, 0.4f);
  t.reverb(0.5f);
  t.fadeOut(1.0);
  t.normalise(0.7f);
  return t.pcm();
}

}  // namespace

bool writeEndingMovie(const std::string& path) {
  moviewriter::MovieLayout layout;
  layout.width = kWidth, layout.height = kHeight, layout.fps = kFps, layout.frames = kFrames;
  const Canvas sky = paintByName("bg_night_sky.bmp");
  const Pcm sound = endingSound();
  std::vector<int16_t> pcm(sound.samples.size());
  // Clamping comes before scaling, since a sample beyond 1 would not fit in 16 bits.
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t(std::lround(std::clamp(sound.samples[i], -1.0f, 1.0f) * 32767));
  auto paint = [&sky](int n, uint8_t* rgb) {
    const Canvas c = endingFrame(sky, n);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Color& p = c.at(x, y);
        // Rows are packed without padding, three bytes a pixel, so row 1 starts at byte 2400.
        uint8_t* o = rgb + (size_t(y) * kWidth + x) * 3;
        o[0] = uint8_t(std::clamp(std::lround(p.r * 255), 0L, 255L));
        o[1] = uint8_t(std::clamp(std::lround(p.g * 255), 0L, 255L));
        o[2] = uint8_t(std::clamp(std::lround(p.b * 255), 0L, 255L));
      }
  };
  return moviewriter::WriteMovie(path, layout, paint, pcm);
}

}  // namespace demo
