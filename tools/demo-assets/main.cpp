// tsumugi-demo-assets OUTDIR [--only NAME]... [--list]: writes OUTDIR/Pict, OUTDIR/Bgm, OUTDIR/Se,
// OUTDIR/Voice0, OUTDIR/Voice1 and OUTDIR/Movie with every picture, sound and movie of the demo.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "movie.h"
#include "pictures.h"
#include "sounds.h"

namespace fs = std::filesystem;

// Turns the recipe lists into one job per output file and runs the jobs on a small thread pool.
// With --list it prints the names and ends before OUTDIR is needed or anything is written.
// Otherwise the job vector is filled completely before the workers start, and they share it with a
// counter that hands out indices and a failure count. The exit code is 0 when every job succeeds,
// 1 when one fails and 2 for bad usage.
int main(int argc, char** argv) {
  std::string outdir;
  std::set<std::string> only;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    // A trailing --only without a name fails this test and ends in the usage branch.
    if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
      only.insert(argv[++i]);
    } else if (!std::strcmp(argv[i], "--list")) {
      list = true;
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr, "usage: tsumugi-demo-assets OUTDIR [--only NAME]... [--list]\n");
      return 2;
    } else {
      outdir = argv[i];
    }
  }
  const demo::Recipes pictures = demo::allPictures();
  const demo::SoundRecipes sounds = demo::allSounds();
  if (list) {
    for (const auto& p : pictures) std::printf("Pict/%s\n", p.name.c_str());
    for (const auto& s : sounds) std::printf("%s/%s\n", s.archive.c_str(), s.name.c_str());
    std::printf("Movie/ending.mpg\n");
    return 0;
  }
  if (outdir.empty()) {
    std::fprintf(stderr, "usage: tsumugi-demo-assets OUTDIR [--only NAME]... [--list]\n");
    return 2;
  }
  std::error_code ec;
  for (const char* sub : {"Pict", "Bgm", "Se", "Voice0", "Voice1", "Movie"}) fs::create_directories(fs::path(outdir) / sub, ec);
  // Every recipe is independent: paint and encode them on a few threads.
  std::vector<std::function<bool()>> jobs;
  for (const auto& p : pictures) {
    if (!only.empty() && !only.count(p.name)) continue;
    const std::string path = (fs::path(outdir) / "Pict" / p.name).string();
    // p is held by reference, so pictures must stay alive and unchanged until the join; path dies
    // with this pass and is copied. The comma expression makes the failure branch yield false.
    jobs.push_back([&p, path] { return p.paint().writeBmp(path, p.alpha) || (std::fprintf(stderr, "tsumugi-demo-assets: cannot write %s\n", path.c_str()), false); });
  }
  for (const auto& s : sounds) {
    if (!only.empty() && !only.count(s.name)) continue;
    const std::string path = (fs::path(outdir) / s.archive / s.name).string();
    jobs.push_back([&s, path] { return demo::writeSound(s, path) || (std::fprintf(stderr, "tsumugi-demo-assets: cannot make %s\n", path.c_str()), false); });
  }
  if (only.empty() || only.count("ending.mpg")) {
    const std::string path = (fs::path(outdir) / "Movie" / "ending.mpg").string();
    jobs.push_back([path] { return demo::writeEndingMovie(path) || (std::fprintf(stderr, "tsumugi-demo-assets: cannot make %s\n", path.c_str()), false); });
  }
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  // hardware_concurrency may return 0 for unknown, which becomes 1 worker; 16 becomes 8.
  const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      // The atomic increment gives each index to one worker only, whatever the order of finishing.
      for (size_t i; (i = next++) < jobs.size();)
        if (!jobs[i]()) ++failures;
    });
  for (std::thread& t : pool) t.join();
  return failures ? 1 : 0;
}
