// The speech service on Linux: speech-dispatcher through libspeechd, opened with dlopen.
#include "platform/speech_service.h"

#include <dlfcn.h>

namespace platform {
namespace {

// The few calls of libspeechd's C interface, by their documented signatures.
struct SpdConnection;
using SpdOpen = SpdConnection* (*)(const char* client, const char* connection, const char* user, int mode);
using SpdSay = int (*)(SpdConnection*, int priority, const char* text);
using SpdCancel = int (*)(SpdConnection*);
constexpr int kModeSingle = 0;
constexpr int kPriorityText = 3;

// One per process. The function pointers stay valid because the library is never unloaded.
struct Service {
  void* library = nullptr;
  SpdConnection* connection = nullptr;
  SpdSay say = nullptr;
  SpdCancel cancel = nullptr;
};

Service& service() {
  static Service s;
  return s;
}

}  // namespace

const char* SpeechServiceName() { return "speech-dispatcher"; }

bool OpenSpeechService() {
  Service& s = service();
  // Loading at run time lets the program start on systems without the library; speech then just
  // reports failure.
  s.library = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!s.library) return false;
  auto open = reinterpret_cast<SpdOpen>(dlsym(s.library, "spd_open"));
  s.say = reinterpret_cast<SpdSay>(dlsym(s.library, "spd_say"));
  s.cancel = reinterpret_cast<SpdCancel>(dlsym(s.library, "spd_cancel"));
  // Connects only once all three symbols resolved, so a non-null connection implies that say and
  // cancel are set too.
  if (open && s.say && s.cancel) s.connection = open("tsumugi", "main", nullptr, kModeSingle);
  return s.connection != nullptr;
}

bool ServiceSay(const std::string& utf8) {
  Service& s = service();
  // Cancelling first makes the new text replace the current one instead of queuing behind it.
  // Nothing is checked here: OpenSpeechService must have returned true, which Speak ensures
  // through Connect.
  s.cancel(s.connection);
  return s.say(s.connection, kPriorityText, utf8.c_str()) >= 0;
}

// Has the same precondition; StopSpeaking calls it only when connected.
void ServiceStop() { service().cancel(service().connection); }

}  // namespace platform
