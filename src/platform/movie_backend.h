// Internal to the platform layer: what the movie decoding module gives the engine. The decoding
// libraries are large (a hundred shared libraries, tens of megabytes mapped), so they live in a
// module of their own that is loaded when the first movie opens, not at every start.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/movie_decoder.h"

namespace platform {

class MovieVideoBackend {
 public:
  virtual ~MovieVideoBackend() = default;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  virtual int64_t DurationMs() const = 0;
  virtual bool Advance(int64_t ms, const MoviePicture& target) = 0;
  virtual bool Redraw(const MoviePicture& target) = 0;
  virtual bool AtEnd() const = 0;
  virtual bool Seek(int64_t ms) = 0;
};

class MovieAudioBackend {
 public:
  virtual ~MovieAudioBackend() = default;
  virtual uint32_t Read(int16_t* out, uint32_t frames) = 0;
  virtual bool Seek(int64_t ms) = 0;
};

// The module's entry points (a null path opens the bytes); each returns null on failure.
struct MovieModule {
  std::unique_ptr<MovieVideoBackend> (*openVideo)(const std::filesystem::path* path, MovieBytes bytes);
  std::unique_ptr<MovieAudioBackend> (*openAudio)(const std::filesystem::path* path, MovieBytes bytes);
};

// The decoding module, loaded on first use (desktop: the module file; web: linked in), or null
// when movies cannot play (said once on standard error).
const MovieModule* MovieModuleInstance();

}  // namespace platform

// The one symbol the module exports.
extern "C" const platform::MovieModule* tsumugi_movie_module();
#define TSUMUGI_MOVIE_MODULE_SYMBOL "tsumugi_movie_module"
