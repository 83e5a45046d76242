// The browser host: a wait returns to the page's event loop (Asyncify unwinds the engine's stack
// and rewinds it when the browser calls back), so drawing, input and sound run meanwhile; the
// page's script (tsumugi-page.js) stores written files.
#include <emscripten.h>

#include "platform/host.h"

// One turn of the browser's event loop and back: a posted message, which unlike a zero timeout
// is not held back to 4 ms when turns follow each other closely.
EM_ASYNC_JS(void, tsumugi_yield_turn, (), {
  await new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(0);
  });
});

namespace platform {
namespace {
constexpr double kSliceMs = 10.0;
double g_lastTurn = 0;
}  // namespace

void HostWait(uint32_t ms) {
  if (ms == 0) tsumugi_yield_turn();
  else emscripten_sleep(ms);
  g_lastTurn = emscripten_get_now();
}

void HostSlice() {
  double now = emscripten_get_now();
  if (now - g_lastTurn < kSliceMs) return;
  tsumugi_yield_turn();
  g_lastTurn = emscripten_get_now();
}

bool HostHasTimerThread() { return false; }

void HostFileWritten(const std::filesystem::path& path) {
  std::error_code ec;
  const std::string absolute = std::filesystem::absolute(path, ec).string();
  MAIN_THREAD_EM_ASM({ if (Module.tsumugiFileWritten) Module.tsumugiFileWritten(UTF8ToString($0)); }, absolute.c_str());
}

}  // namespace platform
