// Speech through the system's speech service (speech_service.h), opened at the first word so
// that the engine neither needs it to start nor pays for it when speech is off, and the
// clipboard through SDL.
#include "platform/speech.h"

#include <SDL.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/speech_service.h"

namespace platform {
namespace {

struct SpeechState {
  bool tried = false;
  bool connected = false;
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
  if (s.tried) return s.connected;
  s.tried = true;
  s.connected = OpenSpeechService();
  if (!s.connected) std::fprintf(stderr, "tsumugi: no speech service (%s) could be reached; nothing is spoken\n", SpeechServiceName());
  return s.connected;
}

}  // namespace

bool Speak(const std::string& utf8) {
  if (IsHeadless()) {
    std::fprintf(stderr, "speech: %s\n", OneLine(utf8).c_str());
    return true;
  }
  if (!Connect()) return false;
  return ServiceSay(utf8);
}

void StopSpeaking() {
  if (!IsHeadless() && st().connected) ServiceStop();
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
