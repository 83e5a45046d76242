// The engine's clocks: real time, or the virtual time of headless runs, behind one interface.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Milliseconds since an arbitrary start, and sleeping. The virtual clock moves only when
// someone sleeps (or advance() is called), so headless runs are exact and repeatable.
class Clock {
 public:
  virtual ~Clock() = default;
  // Current time in milliseconds, wrapping at 2^32 like the multimedia timer.
  virtual uint32_t now() = 0;
  // Blocks (real) or advances time (virtual) by ms milliseconds, firing due one-shot timers.
  virtual void sleep(uint32_t ms) = 0;
  virtual bool isVirtual() const = 0;
};

std::unique_ptr<Clock> makeRealClock();
std::unique_ptr<Clock> makeVirtualClock(uint32_t start = 0);

// The process-wide clock every engine component reads (set by the platform at start-up;
// a real clock until then).
Clock& clock();
void setClock(std::unique_ptr<Clock> c);

// Real milliseconds since the program's static start, just before main (the dynamic linking
// before it is not counted): what a start-up costs, whichever clock the engine runs on.
uint32_t MillisecondsSinceProgramStart();

// One-shot timers with timeSetEvent/timeKillEvent semantics: the callback runs once, `delay`
// milliseconds after the call, on the timer thread (real clock) or inside Clock::sleep on
// the thread that sleeps (virtual clock). Returns a nonzero id, or 0 on failure.
using TimerCallback = std::function<void()>;
uint32_t timeSetEvent(uint32_t delayMs, TimerCallback callback);
// Cancels a pending timer; waits for a callback that is running right now to return unless
// called from inside that callback. Returns 1 when the timer was pending, else 0.
int timeKillEvent(uint32_t id);

}  // namespace platform

// The Windows names for the clock, used throughout the engine.
inline uint32_t timeGetTime() { return platform::clock().now(); }
inline void Sleep(uint32_t ms) { platform::clock().sleep(ms); }
