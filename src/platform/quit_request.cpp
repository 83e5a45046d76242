// Quit requests from signals and from the lost display: flags that the loops read (the signals
// are caught by quit_signals.cpp or its Windows form).
#include "platform/quit_request.h"

#include <signal.h>

#include <atomic>

#include "platform/quit_signals.h"

namespace platform {
namespace {

// Written by the signal handler: lock-free atomics are safe there.
std::atomic<int> g_signal{0};
std::atomic<bool> g_displayLost{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

}  // namespace

void OnQuitSignal(int number) {
  int none = 0;
  if (g_signal.compare_exchange_strong(none, number)) return;
  // Asked again while the first request is being carried out: the default action, now.
  if (g_signal.load() == number) {
    signal(number, SIG_DFL);
    raise(number);
  }
}

bool QuitRequested() { return g_signal.load() != 0 || g_displayLost.load(); }

int QuitExitCode() {
  if (int number = g_signal.load()) return 128 + number;
  return g_displayLost.load() ? 1 : 0;
}

void NoteDisplayLost() { g_displayLost.store(true); }
bool DisplayLost() { return g_displayLost.load(); }

}  // namespace platform
