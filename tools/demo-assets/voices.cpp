// Voices: each line is spoken by espeak-ng (Japanese voice, a pitch and variant per speaker)
// into a temporary WAV file that is read back and encoded; without espeak-ng a hummed
// stand-in with the line's rhythm is synthesised, so the archives are always complete.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "sounds.h"
#include "voice_lines.h"

extern char** environ;

namespace demo {
namespace {

struct SpeakerVoice {
  const char* variant;
  const char* pitch;
  const char* speed;
  double hum;  // base frequency of the stand-in
};

SpeakerVoice voiceOf(Speaker s) {
  switch (s) {
    case Speaker::Tsumugi: return {"ja+f2", "72", "150", 260};
    case Speaker::Hiyori: return {"ja+f4", "58", "165", 230};
    case Speaker::Teacher: return {"ja+m3", "40", "140", 140};
  }
  return {"ja", "50", "150", 200};
}

uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
  return at + 4 <= d.size() ? uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24 : 0;
}
uint16_t le16(const std::vector<uint8_t>& d, size_t at) { return at + 2 <= d.size() ? uint16_t(d[at] | d[at + 1] << 8) : 0; }

// Reads a 16-bit PCM RIFF WAVE (mono or stereo) into mono floats; false when it is not one.
bool readWave(const std::string& path, Pcm& out) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), {});
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4)) return false;
  int channels = 0, bits = 0, rate = 0;
  for (size_t at = 12; at + 8 <= d.size();) {
    uint32_t size = le32(d, at + 4);
    size_t body = at + 8;
    if (!std::memcmp(d.data() + at, "fmt ", 4) && size >= 16) {
      channels = le16(d, body + 2), rate = int(le32(d, body + 4)), bits = le16(d, body + 14);
    } else if (!std::memcmp(d.data() + at, "data", 4)) {
      if (bits != 16 || channels < 1 || rate <= 0) return false;
      // espeak-ng writing to a file leaves the size field unset: take what is there.
      size_t end = size == 0 || size == 0xFFFFFFFF || body + size > d.size() ? d.size() : body + size;
      out.rate = rate, out.channels = 1;
      out.samples.clear();
      for (size_t p = body; p + 2 * size_t(channels) <= end; p += 2 * size_t(channels))
        out.samples.push_back(int16_t(le16(d, p)) / 32768.0f);
      return !out.samples.empty();
    }
    at = body + size + (size & 1);
    if (size == 0xFFFFFFFF) break;
  }
  return false;
}

bool speak(const VoiceLine& line, Pcm& out) {
  const SpeakerVoice v = voiceOf(line.speaker);
  const std::string wav = (std::filesystem::temp_directory_path() / ("tsumugi-voice-" + std::to_string(getpid()) + "-" + line.file + ".wav")).string();
  const char* argv[] = {"espeak-ng", "-v", v.variant, "-p", v.pitch, "-s", v.speed, "-w", wav.c_str(), line.kana, nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::remove(wav.c_str());
    return false;
  }
  bool ok = readWave(wav, out);
  std::remove(wav.c_str());
  return ok;
}

// A hummed line: one soft vowel-like tone per kana with a falling phrase contour.
Pcm hum(const VoiceLine& line) {
  const double base = voiceOf(line.speaker).hum;
  const int rate = 22050;
  Pcm p;
  p.rate = rate, p.channels = 1;
  int syllables = 0;
  for (const char* s = line.kana; *s; ++s) syllables += (static_cast<unsigned char>(*s) & 0xC0) != 0x80;
  const double syl = 0.13;
  p.samples.assign(size_t((syllables * syl + 0.3) * rate), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < p.samples.size(); ++i) {
    double t = double(i) / rate, k = t / syl;
    double contour = 1.1 - 0.25 * t / (syllables * syl + 0.3);
    double f = base * contour * (1 + 0.04 * std::sin(k * 2.1));
    phase += 2 * M_PI * f / rate;
    double within = k - std::floor(k);
    double env = k < syllables ? std::sin(M_PI * within) : 0.0;
    p.samples[i] = float((std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase)) * env * 0.3);
  }
  return p;
}

}  // namespace

void addVoices(SoundRecipes& out) {
  for (const VoiceLine& line : kVoiceLines) {
    const char* archive = line.speaker == Speaker::Tsumugi ? "Voice0" : "Voice1";
    out.push_back({archive, line.file, [&line] {
                     Pcm p;
                     if (!speak(line, p)) {
                       std::fprintf(stderr, "tsumugi-demo-assets: espeak-ng could not speak %s; humming it instead\n", line.file);
                       p = hum(line);
                     }
                     return p;
                   },
                   0.3f});
  }
}

SoundRecipes allSounds() {
  SoundRecipes r;
  addMusic(r);
  addSoundEffects(r);
  addVoices(r);
  return r;
}

}  // namespace demo
