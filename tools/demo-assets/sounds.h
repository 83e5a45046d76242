// The list of sound recipes (music, effects, voices) and their Ogg Vorbis encoding.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace demo {

// Interleaved float samples in −1..1.
struct Pcm {
  int rate = 44100;
  int channels = 2;
  std::vector<float> samples;
  size_t frames() const { return samples.size() / size_t(channels); }
};

struct SoundRecipe {
  std::string archive;  // "Bgm", "Se", "Voice0" or "Voice1"
  std::string name;     // member name
  std::function<Pcm()> make;
  float quality = 0.3f;  // Vorbis VBR quality
};

using SoundRecipes = std::vector<SoundRecipe>;

void addMusic(SoundRecipes& out);
void addSoundEffects(SoundRecipes& out);
void addVoices(SoundRecipes& out);
SoundRecipes allSounds();

// Encodes the samples as Ogg Vorbis with a fixed stream serial (the same bytes every build).
bool encodeOgg(const Pcm& pcm, const std::string& path, float quality, const std::string& title);
// The same into memory, with the ARTIST tag given.
bool encodeOggBytes(const Pcm& pcm, float quality, const std::string& title, const std::string& artist,
                    std::vector<uint8_t>& bytes);
bool writeSound(const SoundRecipe& recipe, const std::string& path);

}  // namespace demo
