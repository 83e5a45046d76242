// Real and virtual clocks, and the one-shot timer service on top of them.
#include "platform/clock.h"

#include "platform/host.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {
// Keeps engine time and fires one-shot timers against it. timeSetEvent turns a delay into a due
// time on the current clock and stores it in one shared table; under a real clock a lazily started
// thread watches that table, under a virtual clock sleep() steps through it. Both paths end in
// runDue, which removes a timer before calling it, so it fires once. Times are 32-bit and wrap, so
// they are compared by signed difference.
const std::chrono::steady_clock::time_point g_programStart = std::chrono::steady_clock::now();
}  // namespace

namespace platform {
namespace {

struct PendingTimer {
  uint32_t due;
  TimerCallback callback;
};

// Timers are shared by both clocks: the real clock runs them on a thread of their own,
// the virtual clock runs them inside sleep().
class TimerService {
 public:
  ~TimerService() { stopThread(); }

  uint32_t add(uint32_t due, TimerCallback cb, bool threaded) {
    std::unique_lock lock(m_mutex);
    uint32_t id = ++m_nextId;
    // Zero means "no callback running" in m_running, so a counter that wraps skips it.
    if (id == 0) id = ++m_nextId;
    m_timers.emplace(id, PendingTimer{due, std::move(cb)});
    if (threaded && !m_thread.joinable()) {
      m_stop = false;
      m_thread = std::thread([this] { threadMain(); });
    }
    m_wake.notify_all();
    return id;
  }

  int kill(uint32_t id) {
    std::unique_lock lock(m_mutex);
    // A timer leaves the map before its callback starts, so erase succeeds only for one that has
    // not begun.
    if (m_timers.erase(id)) return 1;
    // A callback that is running right now: wait for it unless we are that callback.
    if (m_running == id && std::this_thread::get_id() != m_runningThread) {
      m_done.wait(lock, [&] { return m_running != id; });
    }
    return 0;
  }

  // Runs every timer due at `now` (wrap-safe comparison) on the calling thread.
  void runDue(uint32_t now) {
    for (;;) {
      TimerCallback cb;
      {
        std::unique_lock lock(m_mutex);
        auto it = findDue(now);
        if (it == m_timers.end()) return;
        // The callback is moved out under the lock but called without it, so it can itself add or
        // kill timers. The search then starts afresh because the map may have changed.
        cb = std::move(it->second.callback);
        m_running = it->first;
        m_runningThread = std::this_thread::get_id();
        m_timers.erase(it);
      }
      cb();
      {
        std::unique_lock lock(m_mutex);
        m_running = 0;
      }
      m_done.notify_all();
    }
  }

  // The earliest due time at or after `now`, if any timer is pending.
  bool nextDue(uint32_t now, uint32_t& due) {
    std::unique_lock lock(m_mutex);
    bool found = false;
    uint32_t best = 0;
    for (auto& [id, t] : m_timers) {
      // An overdue timer counts as no wait: with now 100 and timers due at 90 and 130, best is 0
      // and due becomes 100.
      uint32_t wait = static_cast<int32_t>(t.due - now) > 0 ? t.due - now : 0;
      if (!found || wait < best) best = wait, found = true;
    }
    due = now + best;
    return found;
  }

  void stopThread() {
    {
      // The flag changes under the mutex so the thread cannot miss it between testing m_stop and
      // starting to wait.
      std::unique_lock lock(m_mutex);
      m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }

  std::function<uint32_t()> m_now;

 private:
  // Returns the lowest id that is due, not the earliest due time. The signed difference survives
  // the wrap: now 5 minus due 0xFFFFFFF0 is 21, so that timer is due.
  std::map<uint32_t, PendingTimer>::iterator findDue(uint32_t now) {
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
      if (static_cast<int32_t>(now - it->second.due) >= 0) return it;
    return m_timers.end();
  }

  void threadMain() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
      if (m_timers.empty()) {
        m_wake.wait(lock);
        continue;
      }
      uint32_t now = m_now();
      auto it = findDue(now);
      if (it == m_timers.end()) {
        uint32_t best = UINT32_MAX;
        for (auto& [id, t] : m_timers) best = std::min(best, t.due - now);
        // Sleeps until the nearest due time but at most 50 ms before reading the clock again;
        // add() and stopThread() wake it sooner.
        m_wake.wait_for(lock, std::chrono::milliseconds(std::min<uint32_t>(best, 50)));
        continue;
      }
      // runDue locks the same non-recursive mutex, so it must be released first.
      lock.unlock();
      runDue(now);
      lock.lock();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  std::map<uint32_t, PendingTimer> m_timers;
  uint32_t m_nextId = 0;
  uint32_t m_running = 0;
  std::thread::id m_runningThread;
  std::thread m_thread;
  bool m_stop = false;
};

TimerService& timers() {
  static TimerService service;
  return service;
}

class RealClock final : public Clock {
 public:
  RealClock() : m_start(std::chrono::steady_clock::now()) {}
  uint32_t now() override {
    auto d = std::chrono::steady_clock::now() - m_start;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
  }
  void sleep(uint32_t ms) override {
    if (HostHasTimerThread()) return HostWait(ms);
    // Without a timer thread, timers run here, each at its time.
    uint32_t target = now() + ms;
    for (;;) {
      uint32_t at = now();
      timers().runDue(at);
      int32_t left = static_cast<int32_t>(target - at);
      if (left <= 0) break;
      uint32_t due;
      uint32_t wait = static_cast<uint32_t>(left);
      if (timers().nextDue(at, due)) wait = std::min(wait, due - at);
      HostWait(wait);
    }
    if (ms == 0) HostWait(0);
  }
  bool isVirtual() const override { return false; }

 private:
  std::chrono::steady_clock::time_point m_start;
};

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(uint32_t start) : m_now(start) {}
  uint32_t now() override { return m_now; }
  // Advances in steps that stop at every timer due on the way, so callbacks see the time
  // at which they were due.
  void sleep(uint32_t ms) override {
    HostSlice();
    uint32_t target = m_now + ms;
    for (;;) {
      uint32_t due;
      if (timers().nextDue(m_now, due) && static_cast<int32_t>(target - due) >= 0) {
        m_now = due;
        timers().runDue(m_now);
        if (due == target) break;
        continue;
      }
      m_now = target;
      break;
    }
  }
  bool isVirtual() const override { return true; }

 private:
  uint32_t m_now;
};

std::unique_ptr<Clock>& clockSlot() {
  static std::unique_ptr<Clock> slot = makeRealClock();
  return slot;
}

}  // namespace

std::unique_ptr<Clock> makeRealClock() { return std::make_unique<RealClock>(); }
std::unique_ptr<Clock> makeVirtualClock(uint32_t start) { return std::make_unique<VirtualClock>(start); }

Clock& clock() { return *clockSlot(); }

void setClock(std::unique_ptr<Clock> c) {
  // The timer thread reads time through clock(), so it is joined before the old clock is
  // destroyed. The new clock must not be null, because clock() dereferences the slot unchecked.
  timers().stopThread();
  clockSlot() = std::move(c);
}

uint32_t timeSetEvent(uint32_t delayMs, TimerCallback callback) {
  Clock& c = clock();
  if (!timers().m_now) timers().m_now = [] { return clock().now(); };
  return timers().add(c.now() + delayMs, std::move(callback), !c.isVirtual() && HostHasTimerThread());
}

int timeKillEvent(uint32_t id) { return timers().kill(id); }

uint32_t MillisecondsSinceProgramStart() {
  auto d = std::chrono::steady_clock::now() - g_programStart;
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

}  // namespace platform
