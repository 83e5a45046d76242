// The decoding module's one exported symbol: its table of entry points.
#include "platform/movie_codecs/ffmpeg_movie.h"

namespace {

const platform::MovieModule kModule = {&platform::FfmpegVideo::Open, &platform::FfmpegAudio::Open};

}  // namespace

extern "C" __attribute__((visibility("default"))) const platform::MovieModule* tsumugi_movie_module() {
  return &kModule;
}
