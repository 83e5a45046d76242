// Writing a new game's source folder: its texts as they stand, its pictures and sounds painted
// and synthesised by the demo generator's recipes on a few threads.
#include "new_game.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

#include "pictures.h"
#include "platform/file_system.h"
#include "platform/png_rgba.h"
#include "sounds.h"

namespace fs = std::filesystem;

namespace {

// Fills a new game's folder in two stages. WriteNewGame first writes the texts one after another,
// then turns each listed picture and sound into a job and lets a pool of threads work through
// them. Recipes are looked up while the jobs are collected, so an unknown name ends the run before
// any painting starts. Texts and finished jobs alike go out through writeBytes, which makes the
// parent folders and prints the reason when it fails.
bool writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  if (!platform::makeFolders(path.parent_path()) || !platform::writeFile(path, bytes.data(), bytes.size())) {
    std::fprintf(stderr, "tsumugi-new: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

// A 16-bit PCM WAVE file of the samples.
std::vector<uint8_t> waveOf(const demo::Pcm& pcm) {
  const uint32_t dataBytes = uint32_t(pcm.samples.size() * 2);
  std::vector<uint8_t> out;
  // Writes the low byte first, as WAVE wants: put(0x1234, 2) gives 34 then 12.
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36.
  tag("RIFF"), put(36 + dataBytes, 4), tag("WAVE");
  tag("fmt "), put(16, 4), put(1, 2), put(uint32_t(pcm.channels), 2), put(uint32_t(pcm.rate), 4);
  // Byte rate, bytes per frame and bits per sample: stereo at 44100 Hz gives 176400, 4 and 16.
  put(uint32_t(pcm.rate * pcm.channels * 2), 4), put(uint32_t(pcm.channels * 2), 2), put(16, 2);
  tag("data"), put(dataBytes, 4);
  for (float s : pcm.samples) {
    // Clamped before scaling, since 1.5 would give about 49150, beyond 16 bits.
    float c = std::fmax(-1.0f, std::fmin(1.0f, s));
    // The casts keep the two's complement bits: -1.0 gives -32767, which is 0x8001 and written as
    // 01 80.
    put(uint32_t(uint16_t(int16_t(std::lround(c * 32767.0f)))), 2);
  }
  return out;
}

std::string pngName(const std::string& bmpName) { return fs::path(bmpName).stem().string() + ".png"; }

}  // namespace

bool WriteNewGame(const fs::path& folder, unsigned threads) {
  if (!platform::makeFolders(folder)) {
    std::fprintf(stderr, "tsumugi-new: cannot create %s\n", folder.string().c_str());
    return false;
  }
  for (const NewGameText& t : NewGameTexts()) {
    std::string s(t.text);
    if (!writeBytes(folder / t.path, std::vector<uint8_t>(s.begin(), s.end()))) return false;
  }
  for (const char* empty : {"Voice0", "Voice1", "Movie"}) platform::makeFolders(folder / empty);

  std::map<std::string, const demo::PictureRecipe*> pictures;
  // The maps and the jobs point into these lists, so both must live until the threads are joined.
  const demo::Recipes recipes = demo::allPictures();
  for (const auto& r : recipes) pictures[r.name] = &r;
  std::map<std::string, const demo::SoundRecipe*> sounds;
  const demo::SoundRecipes soundRecipes = demo::allSounds();
  for (const auto& s : soundRecipes) sounds[s.archive + "/" + s.name] = &s;

  std::vector<std::function<bool()>> jobs;
  for (const std::string& name : NewGamePictures()) {
    auto it = pictures.find(name);
    if (it == pictures.end()) {
      std::fprintf(stderr, "tsumugi-new: no picture recipe %s\n", name.c_str());
      return false;
    }
    const demo::PictureRecipe* r = it->second;
    fs::path path = folder / "Pict" / pngName(name);
    // Captured by value, because r and path are gone when the job runs.
    jobs.push_back([r, path] {
      demo::Canvas c = r->paint();
      platform::RgbaPicture p;
      p.width = c.width();
      p.height = c.height();
      p.rgba = c.rgba8(r->alpha);
      std::vector<uint8_t> png;
      return platform::encodePng(p, r->alpha, png) && writeBytes(path, png);
    });
  }
  for (const NewGameSound& s : NewGameSounds()) {
    auto it = sounds.find(s.folder + "/" + s.name);
    if (it == sounds.end()) {
      std::fprintf(stderr, "tsumugi-new: no sound recipe %s/%s\n", s.folder.c_str(), s.name.c_str());
      return false;
    }
    const demo::SoundRecipe* r = it->second;
    fs::path path = folder / s.folder / (s.wave ? fs::path(s.name).stem().string() + ".wav" : s.name);
    const bool wave = s.wave;
    jobs.push_back([r, path, wave] {
      demo::Pcm pcm = r->make();
      std::vector<uint8_t> bytes;
      if (wave) bytes = waveOf(pcm);
      else if (!demo::encodeOggBytes(pcm, r->quality, r->name, "", bytes)) return false;
      return writeBytes(path, bytes);
    });
  }
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < threads; ++w)
    pool.emplace_back([&] {
      // The atomic next gives each index to one worker. A failed job is counted and the others
      // still run.
      for (size_t i; (i = next++) < jobs.size();)
        if (!jobs[i]()) ++failures;
    });
  // The workers use this function's locals by reference, so they must end before it returns.
  for (std::thread& t : pool) t.join();
  return failures == 0;
}
