// MovieVideo and MovieAudio: the decoding module loaded on first use, and the calls handed to it.
#include "platform/movie_decoder.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/movie_backend.h"
#include "platform/program_folder.h"

namespace platform {
namespace {

constexpr const char* kModuleName = "tsumugi-movie.so";

// The module beside the running program or under the install prefix's lib/tsumugi/, else where
// the build put it (tests and tools run from other folders of the build). Only these places: the
// module runs as our own code.
const MovieModule* LoadModule() {
  std::vector<std::filesystem::path> places;
  std::error_code ec;
  for (const auto& folder : ShippedPartFolders("lib/tsumugi")) places.push_back(folder / kModuleName);
#ifdef TSUMUGI_MOVIE_MODULE_BUILT_AT
  places.emplace_back(TSUMUGI_MOVIE_MODULE_BUILT_AT);
#endif
  std::string tried;
  for (const auto& place : places) {
    if (!std::filesystem::exists(place, ec)) continue;
    void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      tried += std::string(" ") + dlerror();
      continue;
    }
    using Entry = const MovieModule* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, TSUMUGI_MOVIE_MODULE_SYMBOL));
    if (const MovieModule* module = entry ? entry() : nullptr) return module;
    dlclose(handle);
  }
  fprintf(stderr, "tsumugi: movies cannot play: the decoding module %s was not found or did not load%s\n", kModuleName,
          tried.c_str());
  return nullptr;
}

// Loaded once, on the first movie; the module stays for the life of the program.
const MovieModule* Module() {
  static std::once_flag once;
  static const MovieModule* module = nullptr;
  std::call_once(once, [] { module = LoadModule(); });
  return module;
}

}  // namespace

std::unique_ptr<MovieVideo> MovieVideo::Open(const std::filesystem::path& path) {
  const MovieModule* m = Module();
  auto backend = m ? m->openVideo(&path, {}) : nullptr;
  return backend ? std::unique_ptr<MovieVideo>(new MovieVideo(std::move(backend))) : nullptr;
}

std::unique_ptr<MovieVideo> MovieVideo::Open(MovieBytes bytes) {
  const MovieModule* m = Module();
  auto backend = m ? m->openVideo(nullptr, bytes) : nullptr;
  return backend ? std::unique_ptr<MovieVideo>(new MovieVideo(std::move(backend))) : nullptr;
}

MovieVideo::MovieVideo(std::unique_ptr<MovieVideoBackend> backend) : m_backend(std::move(backend)) {}
MovieVideo::~MovieVideo() = default;
int32_t MovieVideo::Width() const { return m_backend->Width(); }
int32_t MovieVideo::Height() const { return m_backend->Height(); }
int64_t MovieVideo::DurationMs() const { return m_backend->DurationMs(); }
bool MovieVideo::Advance(int64_t ms, const MoviePicture& target) { return m_backend->Advance(ms, target); }
bool MovieVideo::Redraw(const MoviePicture& target) { return m_backend->Redraw(target); }
bool MovieVideo::AtEnd() const { return m_backend->AtEnd(); }
bool MovieVideo::Seek(int64_t ms) { return m_backend->Seek(ms); }

std::unique_ptr<MovieAudio> MovieAudio::Open(const std::filesystem::path& path) {
  const MovieModule* m = Module();
  auto backend = m ? m->openAudio(&path, {}) : nullptr;
  return backend ? std::unique_ptr<MovieAudio>(new MovieAudio(std::move(backend))) : nullptr;
}

std::unique_ptr<MovieAudio> MovieAudio::Open(MovieBytes bytes) {
  const MovieModule* m = Module();
  auto backend = m ? m->openAudio(nullptr, bytes) : nullptr;
  return backend ? std::unique_ptr<MovieAudio>(new MovieAudio(std::move(backend))) : nullptr;
}

MovieAudio::MovieAudio(std::unique_ptr<MovieAudioBackend> backend) : m_backend(std::move(backend)) {}
MovieAudio::~MovieAudio() = default;
uint32_t MovieAudio::Read(int16_t* out, uint32_t frames) { return m_backend->Read(out, frames); }
bool MovieAudio::Seek(int64_t ms) { return m_backend->Seek(ms); }

}  // namespace platform
