// Test support: the mix written by --audio-out (44,100 Hz 16-bit stereo after a 44-byte header),
// measured in stretches of time.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct Mix {
  std::vector<int16_t> samples;  // left, right, left, right, ...

  bool Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 44) return false;
    samples.resize((d.size() - 44) / 2);
    std::memcpy(samples.data(), d.data() + 44, samples.size() * 2);
    return true;
  }
  double Seconds() const { return static_cast<double>(samples.size() / 2) / 44100; }
  // Root mean square of the middle (L + R) / 2 and of the side (L − R) / 2 between two times.
  // Voices are mono: they add to the middle only.
  std::pair<double, double> Rms(double from, double to) const {
    size_t a = size_t(std::max(0.0, from) * 44100) * 2, b = std::min(samples.size(), size_t(std::max(0.0, to) * 44100) * 2);
    double mid = 0, side = 0;
    size_t n = 0;
    for (size_t i = a; i + 1 < b; i += 2, ++n) {
      double l = samples[i], r = samples[i + 1];
      mid += (l + r) * (l + r) / 4, side += (l - r) * (l - r) / 4;
    }
    return n ? std::pair{std::sqrt(mid / n), std::sqrt(side / n)} : std::pair{0.0, 0.0};
  }
};

}  // namespace testsupport
