// Test support: short movies written by the movie writer — one solid colour and one tone per
// second, so a screenshot or a stretch of the mixed sound tells which second is playing.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "movie_writer.h"
#include "support/test_game.h"

namespace testsupport {

struct MovieSecond {
  Colour colour;
  double toneHz = 0;  // 0: silent
};

// The seconds of the default test movie: red with 440 Hz, green in silence, blue with 880 Hz.
inline std::vector<MovieSecond> ThreeSeconds() {
  return {{{220, 30, 30}, 440}, {{30, 200, 40}, 0}, {{40, 50, 210}, 880}};
}

// Writes the movie (25 frames per second); false when the encoders are missing.
inline bool WriteTestMovie(const std::string& path, const std::vector<MovieSecond>& seconds,
                           moviewriter::MovieLayout layout = {}) {
  layout.fps = 25;
  layout.frames = static_cast<int>(seconds.size()) * 25;
  std::vector<int16_t> pcm(seconds.size() * 44100 * 2);
  for (size_t s = 0; s < seconds.size(); ++s)
    for (size_t i = 0; i < 44100 && seconds[s].toneHz > 0; ++i) {
      const int16_t v = static_cast<int16_t>(std::lround(9000 * std::sin(2 * M_PI * seconds[s].toneHz * i / 44100.0)));
      pcm[(s * 44100 + i) * 2] = pcm[(s * 44100 + i) * 2 + 1] = v;
    }
  auto paint = [&](int n, uint8_t* rgb) {
    const Colour c = seconds[static_cast<size_t>(n / 25)].colour;
    for (int i = 0; i < layout.width * layout.height; ++i) rgb[i * 3] = c.r, rgb[i * 3 + 1] = c.g, rgb[i * 3 + 2] = c.b;
  };
  return moviewriter::WriteMovie(path, layout, paint, pcm);
}

}  // namespace testsupport
