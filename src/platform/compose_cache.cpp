// The X11 input method parses the locale's Compose table at every start (half a megabyte of text
// for the UTF-8 locales, about 9 ms); libX11 keeps the parsed table in a cache folder when it is
// given one that belongs to the user.
#include "platform/compose_cache.h"

#include <SDL_config.h>

#include <cstdlib>
#include <filesystem>

namespace platform::sdl {

void UseComposeCache() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (std::getenv("XCOMPOSECACHE")) return;
  std::filesystem::path dir;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
    dir = std::filesystem::path(xdg) / "tsumugi" / "compose";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::filesystem::path(home) / ".cache" / "tsumugi" / "compose";
  } else {
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return;
  // libX11 takes only a folder of the user's that others cannot write.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  if (ec) return;
  setenv("XCOMPOSECACHE", dir.c_str(), 0);
#endif
}

}  // namespace platform::sdl
