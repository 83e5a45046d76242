// Fuzz target: a movie in memory through the container probe, the video decoder (two seconds
// of pictures in two formats) and the sound decoder (two seconds of sound).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/movie_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const platform::MovieBytes bytes{data, size};
  if (auto video = platform::MovieVideo::Open(bytes)) {
    if (video->Width() <= 0 || video->Height() <= 0) std::abort();
    std::vector<uint8_t> pixels(64 * 48 * 4 + 64);
    const platform::MoviePicture picture{pixels.data(), 64 * 4, 64, 48, 8888};
    const platform::MoviePicture small{pixels.data(), 32 * 2 + 6, 32, 24, 565};
    for (int64_t ms = 0; ms <= 2000 && !video->AtEnd(); ms += 40) video->Advance(ms, ms % 80 ? picture : small);
    video->Seek(500);
    video->Advance(500, picture);
    video->Redraw(small);
  }
  if (auto audio = platform::MovieAudio::Open(bytes)) {
    std::vector<int16_t> block(4096 * 2);
    uint32_t total = 0;
    for (uint32_t got; total < 2 * 44100 && (got = audio->Read(block.data(), 4096)) > 0;) {
      if (got > 4096) std::abort();
      total += got;
    }
    audio->Seek(0);
    audio->Read(block.data(), 1024);
  }
  return 0;
}
