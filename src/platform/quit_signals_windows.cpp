// Catching the quit signals, the Windows form: Ctrl+C and Ctrl+Break (SIGINT, SIGBREAK) and
// SIGTERM from the C library, and the console's closing, logoff and shutdown events as SIGTERM.
#include <windows.h>

#include <signal.h>

#include <initializer_list>

#include "platform/quit_request.h"
#include "platform/quit_signals.h"

namespace platform {
namespace {

void OnSignal(int number) {
  signal(number, OnSignal);  // the C library resets the handler before calling it
  OnQuitSignal(number);
}

BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT && event != CTRL_SHUTDOWN_EVENT) return FALSE;
  OnQuitSignal(SIGTERM);
  // The system ends the process when this returns: give the run loop time to write the files.
  Sleep(5000);
  return TRUE;
}

}  // namespace

void InstallQuitSignals() {
  for (int number : {SIGINT, SIGTERM, SIGBREAK}) signal(number, OnSignal);
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

}  // namespace platform
