// Internal to the platform layer: what differs between the desktop and the browser hosts. On
// the desktop a wait blocks the thread and timers have a thread of their own; in the browser the
// page has one thread, so a wait returns to the browser's event loop (Asyncify) and timers run
// in the waits; files written there live in memory until the page stores them.
#pragma once
#include <cstdint>
#include <filesystem>

namespace platform {

// Waits ms milliseconds of real time (0: just gives the host a turn).
void HostWait(uint32_t ms);

// For runs on the virtual clock, which never wait: gives the host a turn when a slice of real
// time has passed since the last one (the browser: about 10 ms, so the page stays responsive
// and a headless run goes as fast as the processor allows); nothing on the desktop.
void HostSlice();

// Whether one-shot timers may run on a thread of their own.
bool HostHasTimerThread();

// Called after each file the engine wrote (whole, renamed into place): the browser copies the
// persistent folders (save/, sys/) to IndexedDB at once, so a reload or a closed tab keeps them.
void HostFileWritten(const std::filesystem::path& path);

}  // namespace platform
