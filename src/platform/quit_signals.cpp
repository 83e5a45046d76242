// Catching the quit signals, the POSIX form: SIGINT, SIGTERM and SIGHUP.
#include <signal.h>

#include <initializer_list>

#include "platform/quit_request.h"
#include "platform/quit_signals.h"

namespace platform {

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted reads and writes go on: only the loops' own checks end the game.
  action.sa_flags = SA_RESTART;
  for (int number : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal the starter chose to ignore (nohup, a background job's SIGINT) stays ignored.
    struct sigaction before {};
    if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

}  // namespace platform
