// The desktop host: waits block the thread; timers have a thread of their own; files are on disk.
#include <chrono>
#include <thread>

#include "platform/host.h"

namespace platform {

void HostWait(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
void HostSlice() {}
bool HostHasTimerThread() { return true; }
void HostFileWritten(const std::filesystem::path&) {}

}  // namespace platform
