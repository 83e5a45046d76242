// tsumugi-new DIR: writes the source folder of a new game that `tsumugi-arc build` makes
// playable at once.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "new_game.h"

namespace {

// Takes one folder name, refuses a target that exists and is not an empty folder, and has
// WriteNewGame fill it on a few threads. Asked for, the usage text goes to standard output with
// status 0; after a mistake it goes to standard error with status 2.
const char kUsage[] =
    "usage: tsumugi-new DIR\n"
    "  Writes a new game's source folder into DIR (which must not exist, or be empty): UTF-8\n"
    "  scripts (a title, two scenes, a choice, two endings), the eight tables with their\n"
    "  columns explained, the pictures the engine draws itself, backgrounds, a character with\n"
    "  faces, music and sounds, and a README. Build and play it with\n"
    "    tsumugi-arc build DIR GAMEDIR && tsumugi GAMEDIR\n"
    "exit status: 0 written, 1 could not write, 2 bad usage\n";

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // A lone "-" passes as a folder name.
    if (a.size() > 1 && a[0] == '-') {
      std::fprintf(stderr, "tsumugi-new: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
    if (!dir.empty()) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    dir = a;
  }
  if (dir.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::error_code ec;
  // is_empty is asked only of a folder, and returns false on an error, so an unreadable folder is
  // refused too.
  if (std::filesystem::exists(dir, ec) &&
      (!std::filesystem::is_directory(dir, ec) || !std::filesystem::is_empty(dir, ec))) {
    std::fprintf(stderr, "tsumugi-new: %s exists and is not an empty folder\n", dir.c_str());
    return 1;
  }
  // hardware_concurrency may return 0, which becomes 1; 16 becomes 6.
  unsigned threads = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
  if (!WriteNewGame(dir, threads)) return 1;
  std::printf("tsumugi-new: wrote %s; build it with: tsumugi-arc build %s GAMEDIR\n", dir.c_str(), dir.c_str());
  return 0;
}
