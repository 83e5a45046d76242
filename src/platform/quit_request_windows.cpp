// Quit requests, the Windows form: Ctrl+C and Ctrl+Break (SIGINT, SIGBREAK) and SIGTERM from the
// C library, the console's closing, logoff and shutdown events as SIGTERM, and the flags the
// loops read. A lost display does not happen here: the session's end closes the window.
#include <windows.h>

#include <signal.h>

#include <atomic>
#include <initializer_list>

#include "platform/quit_request.h"

namespace platform {
namespace {

std::atomic<int> g_signal{0};
std::atomic<bool> g_displayLost{false};

void OnQuitSignal(int number) {
  signal(number, OnQuitSignal);  // the C library resets the handler before calling it
  int none = 0;
  if (g_signal.compare_exchange_strong(none, number)) return;
  // Asked again while the first request is being carried out: the default action, now.
  if (g_signal.load() == number) {
    signal(number, SIG_DFL);
    raise(number);
  }
}

BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT && event != CTRL_SHUTDOWN_EVENT) return FALSE;
  int none = 0;
  g_signal.compare_exchange_strong(none, SIGTERM);
  // The system ends the process when this returns: give the run loop time to write the files.
  Sleep(5000);
  return TRUE;
}

}  // namespace

void InstallQuitSignals() {
  for (int number : {SIGINT, SIGTERM, SIGBREAK}) signal(number, OnQuitSignal);
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

bool QuitRequested() { return g_signal.load() != 0 || g_displayLost.load(); }

int QuitExitCode() {
  if (int number = g_signal.load()) return 128 + number;
  return g_displayLost.load() ? 1 : 0;
}

void NoteDisplayLost() { g_displayLost.store(true); }
bool DisplayLost() { return g_displayLost.load(); }

}  // namespace platform
