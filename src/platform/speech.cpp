// Speech through libspeechd (opened with dlopen at the first word, so that the engine neither
// needs it to start nor pays for it when speech is off) and the clipboard through SDL.
#include "platform/speech.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

#include "platform/platform.h"

namespace platform {
namespace {

// The few calls of libspeechd's C interface, by their documented signatures.
struct SpdConnection;
using SpdOpen = SpdConnection* (*)(const char* client, const char* connection, const char* user, int mode);
using SpdSay = int (*)(SpdConnection*, int priority, const char* text);
using SpdCancel = int (*)(SpdConnection*);
constexpr int kModeSingle = 0;
constexpr int kPriorityText = 3;

struct SpeechState {
  bool tried = false;
  void* library = nullptr;
  SpdConnection* connection = nullptr;
  SpdSay say = nullptr;
  SpdCancel cancel = nullptr;
  bool dialogs = false;
};

SpeechState& st() {
  static SpeechState s;
  return s;
}

std::string OneLine(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

bool Connect() {
  SpeechState& s = st();
  if (s.tried) return s.connection != nullptr;
  s.tried = true;
  s.library = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
  if (s.library) {
    auto open = reinterpret_cast<SpdOpen>(dlsym(s.library, "spd_open"));
    s.say = reinterpret_cast<SpdSay>(dlsym(s.library, "spd_say"));
    s.cancel = reinterpret_cast<SpdCancel>(dlsym(s.library, "spd_cancel"));
    if (open && s.say && s.cancel) s.connection = open("tsumugi", "main", nullptr, kModeSingle);
  }
  if (!s.connection) {
    std::fprintf(stderr, "tsumugi: no speech service (speech-dispatcher) could be reached; nothing is spoken\n");
  }
  return s.connection != nullptr;
}

}  // namespace

bool Speak(const std::string& utf8) {
  if (IsHeadless()) {
    std::fprintf(stderr, "speech: %s\n", OneLine(utf8).c_str());
    return true;
  }
  if (!Connect()) return false;
  st().cancel(st().connection);
  return st().say(st().connection, kPriorityText, utf8.c_str()) >= 0;
}

void StopSpeaking() {
  if (!IsHeadless() && st().connection) st().cancel(st().connection);
}

void CopyToClipboard(const std::string& utf8) {
  if (IsHeadless()) {
    std::fprintf(stderr, "clipboard: %s\n", OneLine(utf8).c_str());
    return;
  }
  SDL_SetClipboardText(utf8.c_str());
}

void SetDialogSpeech(bool on) { st().dialogs = on; }
bool DialogSpeech() { return st().dialogs; }

}  // namespace platform
