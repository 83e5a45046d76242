// MovieVideo and MovieAudio: the calls handed to the decoding module (movie_module_*.cpp).
#include "platform/movie_decoder.h"

#include "platform/movie_backend.h"

namespace platform {

// Wraps the backends that the decoding module hands out in the public movie classes. Each Open
// asks MovieModuleInstance() for the module and builds an object only around a backend that came
// back, so the forwarding calls use m_backend without a null check. A missing module and a refused
// movie both end as a null result.
std::unique_ptr<MovieVideo> MovieVideo::Open(const std::filesystem::path& path) {
  const MovieModule* m = MovieModuleInstance();
  auto backend = m ? m->openVideo(&path, {}) : nullptr;
  // The constructor is private, which rules out std::make_unique; hence the plain new.
  return backend ? std::unique_ptr<MovieVideo>(new MovieVideo(std::move(backend))) : nullptr;
}

std::unique_ptr<MovieVideo> MovieVideo::Open(MovieBytes bytes) {
  const MovieModule* m = MovieModuleInstance();
  // A null path selects the in-memory source; the path form passes an empty MovieBytes instead.
  auto backend = m ? m->openVideo(nullptr, bytes) : nullptr;
  return backend ? std::unique_ptr<MovieVideo>(new MovieVideo(std::move(backend))) : nullptr;
}

MovieVideo::MovieVideo(std::unique_ptr<MovieVideoBackend> backend) : m_backend(std::move(backend)) {}
// Defined here because destroying m_backend needs the complete backend type, which the header only
// forward-declares.
MovieVideo::~MovieVideo() = default;
int32_t MovieVideo::Width() const { return m_backend->Width(); }
int32_t MovieVideo::Height() const { return m_backend->Height(); }
int64_t MovieVideo::DurationMs() const { return m_backend->DurationMs(); }
bool MovieVideo::Advance(int64_t ms, const MoviePicture& target) { return m_backend->Advance(ms, target); }
bool MovieVideo::Redraw(const MoviePicture& target) { return m_backend->Redraw(target); }
bool MovieVideo::AtEnd() const { return m_backend->AtEnd(); }
bool MovieVideo::Seek(int64_t ms) { return m_backend->Seek(ms); }

std::unique_ptr<MovieAudio> MovieAudio::Open(const std::filesystem::path& path) {
  const MovieModule* m = MovieModuleInstance();
  auto backend = m ? m->openAudio(&path, {}) : nullptr;
  return backend ? std::unique_ptr<MovieAudio>(new MovieAudio(std::move(backend))) : nullptr;
}

std::unique_ptr<MovieAudio> MovieAudio::Open(MovieBytes bytes) {
  const MovieModule* m = MovieModuleInstance();
  auto backend = m ? m->openAudio(nullptr, bytes) : nullptr;
  return backend ? std::unique_ptr<MovieAudio>(new MovieAudio(std::move(backend))) : nullptr;
}

MovieAudio::MovieAudio(std::unique_ptr<MovieAudioBackend> backend) : m_backend(std::move(backend)) {}
MovieAudio::~MovieAudio() = default;
// `out` needs two samples per frame: 441 frames, 10 ms of sound, take 882 int16_t values.
uint32_t MovieAudio::Read(int16_t* out, uint32_t frames) { return m_backend->Read(out, frames); }
bool MovieAudio::Seek(int64_t ms) { return m_backend->Seek(ms); }

}  // namespace platform
