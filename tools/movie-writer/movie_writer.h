// Movie encoding for the demo's movie and the tests' movies: frames painted as RGB, sound as
// 44,100 Hz 16-bit stereo, written in any container and with any encoders the libraries have.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace moviewriter {

struct MovieLayout {
  std::string container = "mpeg";       // a muxer name ("mpeg", "avi", "mp4", "webm" ...)
  std::string videoCodec = "mpeg1video";  // an encoder taking planar 4:2:0 pictures
  std::string audioCodec = "mp2";         // ignored when there is no sound
  int width = 800;
  int height = 600;
  int fps = 25;
  int frames = 0;
  int64_t videoBitRate = 2500000;
  int64_t audioBitRate = 192000;
};

// Paints frame n into `rgb` (width × height × 3 bytes R, G, B, top row first).
using FramePainter = std::function<void(int n, uint8_t* rgb)>;

// `pcm`: interleaved stereo frames at 44,100 Hz; empty for a movie without sound. Encoded with
// the bit-exact flags, so the same input gives the same file. False on any failure.
bool WriteMovie(const std::string& path, const MovieLayout& layout, const FramePainter& paint,
                const std::vector<int16_t>& pcm);

}  // namespace moviewriter
