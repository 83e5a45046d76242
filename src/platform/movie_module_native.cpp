// The movie decoder on the desktop: FFmpeg lives in a module of its own beside the engine
// (tsumugi-movie.so), loaded when the first movie opens.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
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

}  // namespace

// Loaded once, on the first movie; the module stays for the life of the program.
const MovieModule* MovieModuleInstance() {
  static std::once_flag once;
  static const MovieModule* module = nullptr;
  std::call_once(once, [] { module = LoadModule(); });
  return module;
}

}  // namespace platform
